// Splitting the comma-separated records of the install information file and
// of the uninstall record into fields. Fields are not trimmed; every field
// holds at most 259 characters.
#pragma once

#include "platform/text_rules.h"
#include "settings/record_limits.h"

namespace cg {

typedef char RecordField[kTextSize];

struct FieldSplit {
  int fieldCount;  // fields found (a record with n commas has n + 1, at most maxFields)
  int cut;         // a field was longer than 259 characters and was cut
};

// Splits the first recordLimit characters of record at commas into at most
// maxFields fields; the last field takes the rest, commas included. Fields
// that the record does not reach are empty.
FieldSplit SplitFields(const char* record, unsigned recordLimit, RecordField* fields,
                       int maxFields);

// Splits record so that the last tailFields fields are those after the last
// tailFields commas and the first field is everything before them, commas
// included. For records whose first field is a path and whose other fields
// are plain numbers: a Windows path may hold commas. With fewer commas the
// record splits from the left like SplitFields.
FieldSplit SplitFieldsFromRight(const char* record, unsigned recordLimit, RecordField* fields,
                                int tailFields);

}  // namespace cg
