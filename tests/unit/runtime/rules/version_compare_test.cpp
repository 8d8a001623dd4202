/*
 * Checks how a file to be installed is ranked against the one already there. A table of cases runs
 * CompareNewFile, which goes by the versions first and falls back to the time stamps when the
 * versions are equal or either one is incomplete. Two further tests cover the ordering of two
 * stamps, field by field, and the decoding of a packed DOS date and time into a stamp.
 */
#include "runtime/rules/version_compare.h"

#include <gtest/gtest.h>

#include "tests/unit/runtime/rules/case_label.h"

namespace cg {
namespace {

constexpr VersionPair kNone = {kNoVersion, kNoVersion};
constexpr LocalStamp kNoon = {2001, 5, 17, 12, 0, 0, 0};
constexpr LocalStamp kLater = {2001, 5, 17, 12, 0, 2, 0};
constexpr LocalStamp kNextYear = {2002, 1, 1, 0, 0, 0, 0};
constexpr LocalStamp kNoonAndAHalf = {2001, 5, 17, 12, 0, 0, 500};

// The age is that of the new file as seen from the existing one, so swapping the two sides would
// turn kNewer into kOlder.
struct AgeCase {
  const char* name;
  VersionPair newVersion;
  LocalStamp newTime;
  VersionPair existingVersion;
  LocalStamp existingTime;
  FileAge age;
};
CG_RULES_CASE_LABEL(AgeCase, c.name)

class NewFileAgeTest : public ::testing::TestWithParam<AgeCase> {};

TEST_P(NewFileAgeTest, VersionFirstThenTime) {
  const AgeCase& c = GetParam();
  EXPECT_EQ(CompareNewFile(c.newVersion, c.newTime, c.existingVersion, c.existingTime), c.age);
}

// The first three rows set the times against the versions, so a comparison that let the time win
// would fail. HigherHighWord also sets the low words, 0 against 0xFFFF, against the high ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, NewFileAgeTest,
    ::testing::Values(
        AgeCase{"HigherHighWord",
                {0x00020000, 0},
                kNoon,
                {0x00010000, 0xFFFF},
                kNextYear,
                FileAge::kNewer},
        AgeCase{
            "LowerHighWord", {0x00010000, 9}, kNextYear, {0x00020000, 0}, kNoon, FileAge::kOlder},
        AgeCase{
            "LowWordDecides", {0x00010000, 5}, kNoon, {0x00010000, 4}, kNextYear, FileAge::kNewer},
        // The words compare unsigned.
        AgeCase{"UnsignedWords", {0x80000000, 0}, kNoon, {0x7FFFFFFF, 0}, kNoon, FileAge::kNewer},
        AgeCase{"EqualVersionsLaterTime", {1, 1}, kLater, {1, 1}, kNoon, FileAge::kNewer},
        AgeCase{"EqualVersionsEarlierTime", {1, 1}, kNoon, {1, 1}, kLater, FileAge::kOlder},
        AgeCase{"EqualEverything", {1, 1}, kNoon, {1, 1}, kNoon, FileAge::kSame},
        // Without versions the time alone decides.
        AgeCase{"NoVersionsLaterTime", kNone, kLater, kNone, kNoon, FileAge::kNewer},
        AgeCase{"NoVersionsSameTime", kNone, kNoon, kNone, kNoon, FileAge::kSame},
        // One file without a version: versions compare equal, time decides.
        AgeCase{"OnlyNewHasVersion", {9, 9}, kNoon, kNone, kLater, FileAge::kOlder},
        AgeCase{"OnlyExistingHasVersion", kNone, kLater, {9, 9}, kNoon, FileAge::kNewer},
        AgeCase{"OneWordUnknown", {5, kNoVersion}, kNoon, {1, 0}, kLater, FileAge::kOlder},
        AgeCase{"ExistingLowUnknown", {2, 0}, kNoon, {1, kNoVersion}, kLater, FileAge::kOlder},
        AgeCase{"ExistingHighUnknown", {2, 0}, kNoon, {kNoVersion, 0}, kLater, FileAge::kOlder},
        // A DOS time has no fraction: the existing file's half second makes
        // it later than the package's copy of the same moment.
        AgeCase{"SubSecondOfExisting", kNone, kNoon, kNone, kNoonAndAHalf, FileAge::kOlder}),
    [](const ::testing::TestParamInfo<AgeCase>& info) { return std::string(info.param.name); });

TEST(StampCompare, EveryFieldCounts) {
  const LocalStamp base = {2001, 5, 17, 12, 30, 20, 0};
  for (int field = 0; field < 7; ++field) {
    // A fresh copy in each pass leaves the other six fields equal, so the one raised field must
    // decide alone, in both directions.
    LocalStamp later = base;
    int* fields[] = {&later.year,   &later.month,  &later.day,        &later.hour,
                     &later.minute, &later.second, &later.millisecond};
    ++*fields[field];
    EXPECT_EQ(CompareStamps(later, base), 1) << field;
    EXPECT_EQ(CompareStamps(base, later), -1) << field;
  }
}

TEST(DosStamp, DecodesDateAndTime) {
  // 2001-05-17 09:05:34: date (21 << 9) | (5 << 5) | 17, time (9 << 11) | (5 << 5) | 17.
  LocalStamp s = StampFromDosDateTime((21 << 9) | (5 << 5) | 17, (9 << 11) | (5 << 5) | 17);
  // The year field counts from 1980: 21 + 1980 = 2001.
  EXPECT_EQ(s.year, 2001);
  EXPECT_EQ(s.month, 5);
  EXPECT_EQ(s.day, 17);
  EXPECT_EQ(s.hour, 9);
  EXPECT_EQ(s.minute, 5);
  // Seconds are stored in units of two, so a field of 17 reads as 34.
  EXPECT_EQ(s.second, 34);
  EXPECT_EQ(s.millisecond, 0);
}

}  // namespace
}  // namespace cg
