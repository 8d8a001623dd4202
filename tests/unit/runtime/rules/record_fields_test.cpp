/*
 * Checks how a record is split at its commas, from the left and from the right. Both splits fill a
 * caller's array and report how many fields were found and whether one was cut. The cases compare
 * the whole requested range, not just the fields found, so leftovers in unused fields fail too.
 */
#include "runtime/rules/record_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/runtime/rules/case_label.h"

namespace cg {
namespace {

// Copies n fields up to their terminators, so each of them must be a valid string, including the
// ones the record did not supply.
std::vector<std::string> Fields(const RecordField* f, int n) {
  return std::vector<std::string>(f, f + n);
}

// The list holds maxFields entries, with empty strings for missing fields; fieldCount counts only
// those present in the record.
struct SplitCase {
  const char* record;
  int maxFields;
  int fieldCount;
  std::vector<std::string> fields;
};
CG_RULES_CASE_LABEL(SplitCase, c.record + std::string("_max") + std::to_string(c.maxFields))

class SplitRecordTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitRecordTest, SplitsAtCommasWithoutTrimming) {
  const SplitCase& c = GetParam();
  // Must be at least as large as the biggest maxFields among the cases.
  RecordField f[8];
  FieldSplit split = SplitFields(c.record, 10000, f, c.maxFields);
  EXPECT_EQ(split.fieldCount, c.fieldCount);
  EXPECT_EQ(split.cut, 0);
  EXPECT_EQ(Fields(f, c.maxFields), c.fields);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitRecordTest,
    ::testing::Values(SplitCase{"a,b,c", 3, 3, {"a", "b", "c"}},
                      // The last field takes the rest of the record, commas included.
                      SplitCase{"a,b,c,d,e", 3, 3, {"a", "b", "c,d,e"}},
                      // Blanks belong to the fields.
                      SplitCase{" a , b ,c ", 3, 3, {" a ", " b ", "c "}},
                      // Missing fields are empty.
                      SplitCase{"a,b", 4, 2, {"a", "b", "", ""}}, SplitCase{"", 3, 1, {"", "", ""}},
                      SplitCase{",,", 3, 3, {"", "", ""}}, SplitCase{"a,", 3, 2, {"a", "", ""}},
                      SplitCase{"only", 1, 1, {"only"}}));

// Only "ab,c" lies within the limit of 4 characters, so the second field is shortened to "c" and
// the third stays empty.
TEST(SplitFields, RecordLimitEndsTheRecord) {
  RecordField f[3];
  FieldSplit split = SplitFields("ab,cd,ef", 4, f, 3);
  EXPECT_EQ(split.fieldCount, 2);
  EXPECT_EQ(Fields(f, 3), (std::vector<std::string>{"ab", "c", ""}));
}

// Of the 300 characters 259 are kept. The split must still skip the other 41 to find the comma, or
// they would end up in the next field.
TEST(SplitFields, LongFieldIsCutAndReported) {
  std::string record = std::string(300, 'x') + ",next";
  RecordField f[2];
  FieldSplit split = SplitFields(record.c_str(), 10000, f, 2);
  EXPECT_EQ(split.cut, 1);
  EXPECT_EQ(std::string(f[0]), std::string(259, 'x'));
  // The cut field does not shift the ones after it.
  EXPECT_EQ(std::string(f[1]), "next");
}

// Here tail is the number of fields taken from the right. The first field gets all that remains,
// so the list holds tail + 1 entries.
struct RightCase {
  const char* record;
  int tail;
  int fieldCount;
  std::vector<std::string> fields;
};
CG_RULES_CASE_LABEL(RightCase, c.record)

class SplitFromRightTest : public ::testing::TestWithParam<RightCase> {};

// For "C:\a,b.ini,1" with a tail of 1 only the last comma separates, which leaves "C:\a,b.ini"
// whole. Paths may hold commas and the codes behind them do not, so counting from the right is
// unambiguous.
TEST_P(SplitFromRightTest, FirstFieldKeepsItsCommas) {
  const RightCase& c = GetParam();
  RecordField f[8];
  FieldSplit split = SplitFieldsFromRight(c.record, 10000, f, c.tail);
  EXPECT_EQ(split.fieldCount, c.fieldCount);
  EXPECT_EQ(Fields(f, c.tail + 1), c.fields);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitFromRightTest,
    ::testing::Values(
        RightCase{"C:\\App\\a.dll,1,0,1,0,0", 5, 6, {"C:\\App\\a.dll", "1", "0", "1", "0", "0"}},
        RightCase{"C:\\My,Stuff\\a,b.dll,1,0,1,0,0",
                  5,
                  6,
                  {"C:\\My,Stuff\\a,b.dll", "1", "0", "1", "0", "0"}},
        RightCase{"C:\\a,b.ini,1", 1, 2, {"C:\\a,b.ini", "1"}},
        // Too few commas: split from the left, missing fields empty.
        RightCase{"C:\\a.dll,1,0", 5, 3, {"C:\\a.dll", "1", "0", "", "", ""}},
        RightCase{",,,,,", 5, 6, {"", "", "", "", "", ""}}));

}  // namespace
}  // namespace cg
