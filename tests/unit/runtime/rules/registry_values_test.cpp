/*
 * Checks how the text of a registry value becomes a number or a row of bytes. ParseDwordValue
 * reads one number and ParseBinaryValue one byte per token; both report success in ok. The two
 * differ in strictness: a number too large for 32 bits is refused, while a byte token keeps its
 * low byte.
 */
#include "runtime/rules/registry_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/runtime/rules/case_label.h"

namespace cg {
namespace {

// A refused text must also give the value 0, since the test compares both fields in every case.
struct DwordCase {
  const char* text;
  int ok;
  uint32_t value;
};
CG_RULES_CASE_LABEL(DwordCase, c.text)

class DwordValueTest : public ::testing::TestWithParam<DwordCase> {};

TEST_P(DwordValueTest, ReadsDecimalOrHexadecimal) {
  DwordValue v = ParseDwordValue(GetParam().text);
  EXPECT_EQ(v.ok, GetParam().ok);
  EXPECT_EQ(v.value, GetParam().value);
}

// The accepted range joins signed and unsigned 32-bit numbers, from -2147483648 to 4294967295.
// Negative ones are stored in two's complement, so -1 and 4294967295 give the same value.
INSTANTIATE_TEST_SUITE_P(
    Cases, DwordValueTest,
    ::testing::Values(
        DwordCase{"16", 1, 16}, DwordCase{"0x10", 1, 16}, DwordCase{"0X1f", 1, 31},
        DwordCase{"-1", 1, 0xFFFFFFFFu}, DwordCase{"+7", 1, 7}, DwordCase{" \t 42 \t", 1, 42},
        DwordCase{"0", 1, 0}, DwordCase{"0xFFFFFFFF", 1, 0xFFFFFFFFu},
        DwordCase{"4294967295", 1, 0xFFFFFFFFu}, DwordCase{"-2147483648", 1, 0x80000000u},
        // What follows the number is ignored, as it always was.
        DwordCase{"12 apples", 1, 12}, DwordCase{"0x1g", 1, 1},
        // Leading zeros are decimal, not octal.
        DwordCase{"010", 1, 10},
        // No number, or one that does not fit in 32 bits.
        DwordCase{"", 0, 0}, DwordCase{"  ", 0, 0}, DwordCase{"abc", 0, 0}, DwordCase{"0x", 0, 0},
        DwordCase{"-", 0, 0}, DwordCase{"4294967296", 0, 0}, DwordCase{"-2147483649", 0, 0},
        DwordCase{"0x100000000", 0, 0}, DwordCase{"99999999999999999999", 0, 0}));

struct BinaryCase {
  const char* text;
  int ok;
  std::vector<unsigned char> bytes;
};
CG_RULES_CASE_LABEL(BinaryCase, c.text)

class BinaryValueTest : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(BinaryValueTest, OneByteForEveryToken) {
  BinaryValue v = ParseBinaryValue(GetParam().text);
  EXPECT_EQ(v.ok, GetParam().ok);
  // The bytes are compared only for accepted texts; what a refused one leaves in the buffer is not
  // specified here.
  if (GetParam().ok) {
    EXPECT_EQ(std::vector<unsigned char>(v.bytes, v.bytes + v.size), GetParam().bytes);
  }
}

// Digits are hexadecimal with or without a prefix: "123" is 0x123 and gives 0x23. Runs of commas,
// semicolons, blanks and tabs count as one separator and add no empty bytes. A bare "0x" gives a
// zero byte, although ParseDwordValue refuses it.
INSTANTIATE_TEST_SUITE_P(Cases, BinaryValueTest,
                         ::testing::Values(BinaryCase{"01,ff;7f 00", 1, {0x01, 0xFF, 0x7F, 0x00}},
                                           BinaryCase{"", 1, {}}, BinaryCase{" ,; \t", 1, {}},
                                           BinaryCase{"  A ,,;; b\t\tC  ", 1, {0x0A, 0x0B, 0x0C}},
                                           // The low byte of a longer number.
                                           BinaryCase{"123 ABCD", 1, {0x23, 0xCD}},
                                           BinaryCase{"0x1F 0Xab", 1, {0x1F, 0xAB}},
                                           BinaryCase{"-1", 1, {0xFF}},
                                           // A token ends its number at the first non-digit.
                                           BinaryCase{"1g,2", 1, {0x01, 0x02}},
                                           // A token that is no number refuses the value.
                                           BinaryCase{"01,zz,02", 0, {}},
                                           BinaryCase{"0x", 1, {0x00}}));

TEST(BinaryValue, FullRecordValueFits) {
  // The longest value a record holds: 130 one-digit tokens in 259 characters.
  std::string text;
  // 130 digits and 129 commas make the 259 characters. The digits repeat after 16, so the last
  // one, at index 129, is 1.
  for (int i = 0; i < 130; ++i) text += (i ? "," : "") + std::string(1, "0123456789abcdef"[i % 16]);
  ASSERT_EQ(text.size(), 259u);
  BinaryValue v = ParseBinaryValue(text.c_str());
  ASSERT_EQ(v.ok, 1);
  ASSERT_EQ(v.size, 130u);
  EXPECT_EQ(v.bytes[0], 0x00);
  EXPECT_EQ(v.bytes[129], 0x01);
}

// One token more than the buffer holds must refuse the whole value, not shorten it. The size has
// to stay within the buffer even then, so that a caller reading v.size bytes does not run past it.
TEST(BinaryValue, MoreTokensThanTheBufferAreRefused) {
  std::string text;
  for (unsigned i = 0; i < kBinaryValueSize + 1; ++i) text += "1 ";
  BinaryValue v = ParseBinaryValue(text.c_str());
  EXPECT_EQ(v.ok, 0);
  EXPECT_LE(v.size, kBinaryValueSize);
}

}  // namespace
}  // namespace cg
