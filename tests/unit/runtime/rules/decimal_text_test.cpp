/*
 * Checks reading decimal fields and writing decimal numbers back as text. ParseDecimal tells a
 * missing number from a zero through its ok flag, while DecimalCode folds both into 0.
 */
#include "runtime/rules/decimal_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/unit/runtime/rules/case_label.h"

namespace cg {
namespace {

struct DecimalCase {
  const char* text;
  int ok;
  int64_t value;
};
CG_RULES_CASE_LABEL(DecimalCase, c.text)

class ParseDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ParseDecimalTest, ReadsLikeTheFieldsAlwaysWereRead) {
  DecimalValue v = ParseDecimal(GetParam().text);
  EXPECT_EQ(v.ok, GetParam().ok);
  EXPECT_EQ(v.value, GetParam().value);
}

// "x1" and "- 1" fail because no digit follows the blanks and sign directly; " 12x" gives 12
// because reading ends at the first other character.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDecimalTest,
    ::testing::Values(DecimalCase{"0", 1, 0}, DecimalCase{" 12x", 1, 12}, DecimalCase{"-3", 1, -3},
                      DecimalCase{"+4", 1, 4}, DecimalCase{"", 0, 0}, DecimalCase{"x1", 0, 0},
                      DecimalCase{"- 1", 0, 0},
                      DecimalCase{"99999999999999999999999", 1, int64_t(1) << 40}));

TEST(DecimalCode, FieldWithoutDigitsIsZero) {
  EXPECT_EQ(DecimalCode(""), 0);
  EXPECT_EQ(DecimalCode("2"), 2);
  EXPECT_EQ(DecimalCode("99999999999"), 0x7FFFFFFF);
}

TEST(FormatDecimal, WritesSignAndDigitsWithinSize) {
  // Twelve bytes are exactly enough for the longest int: a sign, ten digits and the terminator.
  char text[12];
  // Written as a subtraction because 2147483648 alone doesn't fit an int.
  ASSERT_TRUE(FormatDecimal(-2147483647 - 1, text, sizeof text));
  EXPECT_STREQ(text, "-2147483648");
  ASSERT_TRUE(FormatDecimal(0, text, sizeof text));
  EXPECT_STREQ(text, "0");
  EXPECT_FALSE(FormatDecimal(12345, text, 5));
  EXPECT_STREQ(text, "");
}

}  // namespace
}  // namespace cg
