// The text core's character rules and bounded copies: double-byte
// characters are kept whole or left out, and nothing is written past the
// size a copy is given.
#include "platform/text_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

namespace cg {
namespace {

// Checks how characters are measured, how prefixes compare, and how the bounded copies behave at
// the edge of their buffer. Sizes count the terminator, and the copies tell by their result
// whether the whole text went in. A text that is too long is cut, not refused, and the part that
// fits stays in the buffer.
TEST(TextRules, LeadBytesAreThoseOfCodePage949) {
  EXPECT_TRUE(IsLeadByte949("가"[0]));
  // 0x81 and 0xFE are the two ends of the lead byte range; 0x80 and 0xFF lie just outside it.
  EXPECT_TRUE(IsLeadByte949('\x81'));
  EXPECT_TRUE(IsLeadByte949('\xfe'));
  EXPECT_FALSE(IsLeadByte949('A'));
  EXPECT_FALSE(IsLeadByte949('\x80'));
  EXPECT_FALSE(IsLeadByte949('\xff'));
  EXPECT_EQ(2u, CharBytes("가", 2));
  EXPECT_EQ(1u, CharBytes("가", 1)) << "its partner lies beyond the length";
  EXPECT_EQ(1u, CharBytes("\xB0", 2)) << "a lead byte without a partner";
  EXPECT_EQ(1u, CharBytes("A", 2));
}

TEST(TextRules, PrefixComparesBytes) {
  EXPECT_TRUE(StartsWith("Project12", "Project"));
  EXPECT_FALSE(StartsWith("ActiveProject", "Project"));
  EXPECT_FALSE(StartsWith("project1", "Project"));
  EXPECT_FALSE(StartsWith("Proj", "Project"));
  EXPECT_TRUE(StartsWith("anything", ""));
}

struct CopyCase {
  const char* name;
  const char* text;
  // With size 3, "a\xB0\xA1" has room for two bytes and the terminator; a cut there would split
  // the character, so only "a" is kept.
  unsigned size;
  int whole;
  const char* result;
};
// GoogleTest finds this by argument type, so it has to stay in the namespace of CopyCase.
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class CopyTextTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyTextTest, StaysWithinTheBuffer) {
  const CopyCase& c = GetParam();
  char buffer[32];
  // The filler shows any write past c.size, since the real buffer is larger than the size passed
  // on.
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(CopyBounded(buffer, c.size, c.text), c.whole);
  EXPECT_STREQ(buffer, c.result);
  for (unsigned i = c.size; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], '#') << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CopyTextTest,
    ::testing::Values(CopyCase{"Fits", "abc", 4, 1, "abc"}, CopyCase{"Cut", "abcd", 4, 0, "abc"},
                      CopyCase{"EmptyInOne", "", 1, 1, ""}, CopyCase{"NoRoom", "a", 1, 0, ""},
                      // A double-byte character is kept whole or left out.
                      CopyCase{"HalfCharacterLeftOut", "a\xB0\xA1", 3, 0, "a"},
                      CopyCase{"WholeCharacter", "a\xB0\xA1", 4, 1, "a\xB0\xA1"},
                      CopyCase{"SecondCharacterLeftOut", "\xB0\xA1\xB0\xA1", 4, 0, "\xB0\xA1"}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

TEST(AppendBounded, StopsAtTheSize) {
  char buffer[8] = "ab";
  EXPECT_TRUE(AppendBounded(buffer, sizeof buffer, "cd"));
  EXPECT_STREQ(buffer, "abcd");
  // Four and four characters need 9 bytes with the terminator, so the 'h' is dropped.
  EXPECT_FALSE(AppendBounded(buffer, sizeof buffer, "efgh"));
  EXPECT_STREQ(buffer, "abcdefg");
}

TEST(AppendBounded, UnterminatedBufferIsLeftAlone) {
  char buffer[4] = {'a', 'b', 'c', 'd'};
  // Without a terminator inside the size there is no end to append at.
  EXPECT_FALSE(AppendBounded(buffer, sizeof buffer, "x"));
  EXPECT_EQ(std::string(buffer, 4), "abcd");
}

TEST(CopyBoundedPart, TakesAtMostTheLengthGiven) {
  char buffer[8];
  // Stopping at the given length is not a cut, so the result is still true.
  EXPECT_TRUE(CopyBoundedPart(buffer, sizeof buffer, "abcdef", 3));
  EXPECT_STREQ(buffer, "abc");
  EXPECT_TRUE(CopyBoundedPart(buffer, sizeof buffer, "ab", 5)) << "a terminator ends it earlier";
  EXPECT_STREQ(buffer, "ab");
}

}  // namespace
}  // namespace cg
