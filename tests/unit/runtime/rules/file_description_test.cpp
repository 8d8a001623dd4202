/*
 * Checks the one-line description of a file: name, version when known, local date and time, and
 * size in bytes. The grouping of the size is tested alone first, then the whole line with and
 * without a version, and last a name too long for the buffer.
 */
#include "runtime/rules/file_description.h"

#include "platform/text_rules.h"
#include "settings/record_limits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/unit/runtime/rules/case_label.h"

namespace cg {
namespace {

struct GroupCase {
  uint32_t value;
  const char* text;
};
CG_RULES_CASE_LABEL(GroupCase, std::to_string(c.value))

class GroupedNumberTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupedNumberTest, CommaEveryThreeDigits) {
  char text[24];
  ASSERT_TRUE(FormatGroupedNumber(GetParam().value, text, sizeof text));
  EXPECT_STREQ(text, GetParam().text);
}

// The values sit on both sides of each new comma, and the last is the largest 32-bit number, 13
// characters long with its commas.
INSTANTIATE_TEST_SUITE_P(Cases, GroupedNumberTest,
                         ::testing::Values(GroupCase{0, "0"}, GroupCase{999, "999"},
                                           GroupCase{1000, "1,000"}, GroupCase{12345, "12,345"},
                                           GroupCase{100000, "100,000"},
                                           GroupCase{1234567, "1,234,567"},
                                           GroupCase{4294967295u, "4,294,967,295"}));

TEST(FileDescription, WithoutVersion) {
  char text[kTextSize];
  // Minutes are padded to two digits, but month, day and hour are not, and the 30 seconds don't
  // appear: 9:05.
  LocalStamp t = {2001, 5, 7, 9, 5, 30, 0};
  ASSERT_TRUE(
      FormatFileDescription("readme.txt", {kNoVersion, kNoVersion}, t, 12345, text, sizeof text));
  EXPECT_STREQ(text, "readme.txt(2001-5-7/9:05; 12,345Bytes)");
}

TEST(FileDescription, WithVersionInFourParts) {
  char text[kTextSize];
  LocalStamp t = {2026, 12, 22, 23, 59, 0, 0};
  // Each 32-bit half holds two parts of 16 bits, high part first: 0x00040001 is 4.1, and
  // 0x0A280010 is 2600.16.
  ASSERT_TRUE(FormatFileDescription("a.dll", {0x00040001, 0x0A280010}, t, 999, text, sizeof text));
  EXPECT_STREQ(text, "a.dll(4.1.2600.16; 2026-12-22/23:59; 999Bytes)");
}

// One half equal to kNoVersion is enough to drop the version, so no made-up number is printed for
// it.
TEST(FileDescription, HalfKnownVersionIsNoVersion) {
  char text[kTextSize];
  LocalStamp t = {2001, 1, 1, 0, 0, 0, 0};
  ASSERT_TRUE(FormatFileDescription("b", {1, kNoVersion}, t, 1, text, sizeof text));
  EXPECT_STREQ(text, "b(2001-1-1/0:00; 1Bytes)");
}

TEST(FileDescription, LongNameIsCutWithinTheBuffer) {
  std::string name(250, 'n');
  // The eight extra bytes lie beyond the size passed in and show a write past it. Name and bracket
  // take 251 of the 259 characters, which leaves eight for the rest.
  char text[kTextSize + 8];
  std::memset(text, '#', sizeof text);
  LocalStamp t = {2001, 1, 1, 0, 0, 0, 0};
  EXPECT_FALSE(
      FormatFileDescription(name.c_str(), {kNoVersion, kNoVersion}, t, 1, text, kTextSize));
  EXPECT_EQ(std::string(text).size(), 259u);
  EXPECT_EQ(std::string(text).substr(0, 251), name + "(");
  EXPECT_EQ(text[kTextSize], '#');
}

}  // namespace
}  // namespace cg
