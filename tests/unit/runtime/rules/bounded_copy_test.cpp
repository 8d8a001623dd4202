/*
 * Checks copying and appending text in buffers of a given size, then reading and writing decimal
 * numbers. The copy and parse checks are tables run through parameterized tests, while the append
 * and format checks use small buffers of their own. Throughout, a text that doesn't fit has to be
 * reported by the return value as well as kept inside the buffer.
 */
#include "runtime/rules/bounded_copy.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "runtime/rules/decimal_text.h"

#include "tests/unit/runtime/rules/case_label.h"

namespace cg {
namespace {

// The size is what CopyBounded is told, not the real size of the buffer; whole is 1 when nothing
// of the text was left out.
struct CopyCase {
  const char* text;
  unsigned size;
  int whole;
  const char* result;
};
// The size is part of the label because the same text comes with different sizes: "a\xB0\xA1"
// prints as a___size3 and a___size4.
CG_RULES_CASE_LABEL(CopyCase, c.text + std::string("_size") + std::to_string(c.size))

class CopyTextTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyTextTest, StaysWithinTheBuffer) {
  const CopyCase& c = GetParam();
  char buffer[32];
  // The filler makes a write beyond c.size visible: the bytes from there to the end must still be
  // '#'.
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(CopyBounded(buffer, c.size, c.text), c.whole);
  EXPECT_STREQ(buffer, c.result);
  for (unsigned i = c.size; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], '#') << i;
}

// With size 3 there is room for two bytes and the terminator. "a\xB0\xA1" could give 'a' and half
// a character, so the copy ends after 'a' and reports 0; size 4 holds it all.
INSTANTIATE_TEST_SUITE_P(Cases, CopyTextTest,
                         ::testing::Values(CopyCase{"abc", 4, 1, "abc"},
                                           CopyCase{"abcd", 4, 0, "abc"}, CopyCase{"", 1, 1, ""},
                                           CopyCase{"a", 1, 0, ""},
                                           // A double-byte character is kept whole or left out.
                                           CopyCase{"a\xB0\xA1", 3, 0, "a"},
                                           CopyCase{"a\xB0\xA1", 4, 1, "a\xB0\xA1"},
                                           CopyCase{"\xB0\xA1\xB0\xA1", 4, 0, "\xB0\xA1"}));

// Eight bytes hold seven characters. "abcd" leaves room for three more, so "efgh" loses its 'h'
// and the call reports false.
TEST(AppendBounded, StopsAtTheSize) {
  char buffer[8] = "ab";
  EXPECT_TRUE(AppendBounded(buffer, sizeof buffer, "cd"));
  EXPECT_STREQ(buffer, "abcd");
  EXPECT_FALSE(AppendBounded(buffer, sizeof buffer, "efgh"));
  EXPECT_STREQ(buffer, "abcdefg");
}

TEST(AppendBounded, UnterminatedBufferIsLeftAlone) {
  // No terminator among the four bytes means there is no end to append at. The check below passes
  // the length for the same reason.
  char buffer[4] = {'a', 'b', 'c', 'd'};
  EXPECT_FALSE(AppendBounded(buffer, sizeof buffer, "x"));
  EXPECT_EQ(std::string(buffer, 4), "abcd");
}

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

// Leading blanks and trailing text are accepted, but a blank between sign and digits is not. A
// number too long for the type stops at 2^40 and still counts as ok.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDecimalTest,
    ::testing::Values(DecimalCase{"0", 1, 0}, DecimalCase{" 12x", 1, 12}, DecimalCase{"-3", 1, -3},
                      DecimalCase{"+4", 1, 4}, DecimalCase{"", 0, 0}, DecimalCase{"x1", 0, 0},
                      DecimalCase{"- 1", 0, 0},
                      DecimalCase{"99999999999999999999999", 1, int64_t(1) << 40}));

TEST(DecimalCode, FieldWithoutDigitsIsZero) {
  EXPECT_EQ(DecimalCode(""), 0);
  EXPECT_EQ(DecimalCode("2"), 2);
  // The result is an int, so a larger number becomes the largest int instead of wrapping.
  EXPECT_EQ(DecimalCode("99999999999"), 0x7FFFFFFF);
}

TEST(FormatDecimal, WritesSignAndDigitsWithinSize) {
  char text[12];
  ASSERT_TRUE(FormatDecimal(-2147483647 - 1, text, sizeof text));
  EXPECT_STREQ(text, "-2147483648");
  ASSERT_TRUE(FormatDecimal(0, text, sizeof text));
  EXPECT_STREQ(text, "0");
  // "12345" needs six bytes with its terminator. One byte short gives an empty text, since a cut
  // number would read as a different one.
  EXPECT_FALSE(FormatDecimal(12345, text, 5));
  EXPECT_STREQ(text, "");
}

}  // namespace
}  // namespace cg
