/*
 * Cuts comma-separated records into fixed-size text fields, either from the left or with a set
 * number of fields counted from the right. Both ways first measure the record within its limit,
 * then copy each piece through TakeField, which notes a cut in the result they return. The split
 * from the right hands a record with too few commas to the split from the left.
 */
#include "runtime/rules/record_fields.h"

namespace cg {

namespace {

// Copies [begin, begin + length) into field, noting a cut.
void TakeField(RecordField& field, const char* begin, unsigned length, FieldSplit* split) {
  if (!CopyBoundedPart(field, kTextSize, begin, length)) split->cut = 1;
}

// Length of record within its limit.
unsigned LimitedLength(const char* record, unsigned limit) {
  unsigned n = 0;
  while (n < limit && record[n] != '\0') ++n;
  return n;
}

}  // namespace

FieldSplit SplitFields(const char* record, unsigned recordLimit, RecordField* fields,
                       int maxFields) {
  FieldSplit split = {0, 0};
  for (int i = 0; i < maxFields; ++i) fields[i][0] = '\0';
  if (maxFields <= 0) return split;
  unsigned length = LimitedLength(record, recordLimit);
  unsigned start = 0;
  for (int i = 0; i < maxFields; ++i) {
    unsigned end = start;
    if (i < maxFields - 1) {
      while (end < length && record[end] != ',') ++end;
    } else {
      end = length;
    }
    TakeField(fields[i], record + start, end - start, &split);
    split.fieldCount = i + 1;
    // A comma at the very end still opens one more field: for "a," end is 1 and length 2, so the
    // next round stores an empty second field.
    if (end >= length) break;
    start = end + 1;
  }
  return split;
}

FieldSplit SplitFieldsFromRight(const char* record, unsigned recordLimit, RecordField* fields,
                                int tailFields) {
  unsigned length = LimitedLength(record, recordLimit);
  int commas = 0;
  for (unsigned i = 0; i < length; ++i) commas += record[i] == ',';
  if (commas < tailFields) return SplitFields(record, recordLimit, fields, tailFields + 1);

  FieldSplit split = {tailFields + 1, 0};
  // The comma that ends the first field is the tailFields-th from the end.
  unsigned end = length;
  int seen = 0;
  while (end > 0) {
    --end;
    // With tailFields 2, "C:\a,b,1,0" stops at the comma before "1", which leaves "C:\a,b" as the
    // first field.
    if (record[end] == ',' && ++seen == tailFields) break;
  }
  TakeField(fields[0], record, end, &split);
  unsigned start = end + 1;
  for (int i = 1; i <= tailFields; ++i) {
    unsigned stop = start;
    while (stop < length && record[stop] != ',') ++stop;
    TakeField(fields[i], record + start, stop - start, &split);
    start = stop + 1;
  }
  return split;
}

}  // namespace cg
