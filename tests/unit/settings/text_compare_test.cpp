// Comparisons without regard to case must fold only single-byte letters: the
// second byte of a code page 949 character may be an ASCII letter.
#include <gtest/gtest.h>

#include "settings/text_compare.h"
#include "tests/unit/settings/case_name.h"

namespace cg {
namespace {

struct CompareCase {
  const char* a;
  const char* b;
  bool equal;
};
CG_CASE_PRINTS_TEXT(CompareCase, a)

class EqualNoCaseTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(EqualNoCaseTest, ComparesWholeCharacters) {
  EXPECT_EQ(EqualNoCase(GetParam().a, GetParam().b) != 0, GetParam().equal);
  EXPECT_EQ(EqualNoCase(GetParam().b, GetParam().a) != 0, GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(Texts, EqualNoCaseTest,
                         ::testing::Values(CompareCase{"Alpha", "ALPHA", true},
                                           CompareCase{"Alpha", "Alph", false},
                                           CompareCase{"", "", true},
                                           CompareCase{"a1_", "A1_", true},
                                           CompareCase{"[", "{", false},
                                           CompareCase{"임시 프로젝트", "임시 프로젝트", true},
                                           CompareCase{"한글a", "한글A", true},
                                           // Two characters whose second bytes are 'A' and 'a'.
                                           CompareCase{"\x81\x41", "\x81\x61", false},
                                           CompareCase{"\x81\x41x", "\x81\x41X", true},
                                           // A lead byte at the very end stands alone.
                                           CompareCase{"ab\x81", "AB\x81", true}));

TEST(TextCompare, BlankAndPrefix) {
  EXPECT_TRUE(IsBlankText(""));
  EXPECT_TRUE(IsBlankText(" \t "));
  EXPECT_FALSE(IsBlankText(" x "));
  EXPECT_FALSE(IsBlankText("\\"));
  EXPECT_TRUE(StartsWith("Project12", "Project"));
  EXPECT_FALSE(StartsWith("ActiveProject", "Project"));
  EXPECT_FALSE(StartsWith("project1", "Project"));
  EXPECT_FALSE(StartsWith("Proj", "Project"));
}

}  // namespace
}  // namespace cg
