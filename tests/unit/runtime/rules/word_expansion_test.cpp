#include "runtime/rules/word_expansion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/text_rules.h"
#include "settings/record_limits.h"

#include "tests/unit/runtime/rules/case_label.h"

namespace cg {
namespace {

// A small vocabulary in the runtime's order of precedence: path words first,
// then a removed file word, a shell folder, and the brace escapes last.
const WordValue kWords[] = {
    {"{WinDir}", "C:\\WINDOWS", 1},
    {"{InstallDir}", "D:\\Games\\Star", 1},
    {"{InstallDrive}", "D:\\", 1},
    {"{WinIni}", "", 0},
    {"{InstallDate}", "2026-12-22", 0},
    {"{DeskTop}", "C:\\WINDOWS\\Desktop\\", 0},
    {"{{}", "{", 0},
    {"{}}", "}", 0},
};
constexpr int kWordCount = sizeof kWords / sizeof kWords[0];

struct ExpandCase {
  const char* text;
  const char* expected;
  int foundPathWord;
};
CG_RULES_CASE_LABEL(ExpandCase, c.text)

class ExpandWordsTest : public ::testing::TestWithParam<ExpandCase> {};

TEST_P(ExpandWordsTest, ReplacesWordsAsTheRuntimeDoes) {
  const ExpandCase& c = GetParam();
  char text[kTextSize];
  ASSERT_TRUE(CopyBounded(text, sizeof text, c.text));
  WordExpansion r = ExpandWords(text, sizeof text, kWords, kWordCount);
  EXPECT_STREQ(text, c.expected);
  EXPECT_EQ(r.foundPathWord, c.foundPathWord);
  EXPECT_EQ(r.cut, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpandWordsTest,
    ::testing::Values(
        ExpandCase{"", "", 0}, ExpandCase{"plain text", "plain text", 0},
        ExpandCase{"{WinDir}\\system", "C:\\WINDOWS\\system", 1},
        ExpandCase{"{InstallDir}\\a;{InstallDir}\\b", "D:\\Games\\Star\\a;D:\\Games\\Star\\b", 1},
        // A drive root ends in a backslash: the one after the word is dropped.
        ExpandCase{"{InstallDrive}\\bin", "D:\\bin", 1},
        ExpandCase{"{InstallDrive}bin", "D:\\bin", 1},
        // Only one backslash is dropped.
        ExpandCase{"{InstallDrive}\\\\bin", "D:\\\\bin", 1},
        ExpandCase{"{DeskTop}\\Game.lnk", "C:\\WINDOWS\\Desktop\\Game.lnk", 0},
        // The escapes give literal braces, and what they give is not a word.
        ExpandCase{"{{}InstallDir{}}", "{InstallDir}", 0},
        ExpandCase{"-dir {{}WinDir{}} {InstallDir}", "-dir {WinDir} D:\\Games\\Star", 1},
        ExpandCase{"{{}}", "{}", 0},
        // Words are case-sensitive; unknown and broken words stay.
        ExpandCase{"{windir}\\x", "{windir}\\x", 0},
        ExpandCase{"{Nope}{WinDir", "{Nope}{WinDir", 0}, ExpandCase{"{{WinDir}", "{C:\\WINDOWS", 1},
        // The file word is removed, the date word is no path word.
        ExpandCase{"{WinIni}", "", 0}, ExpandCase{"v{InstallDate}", "v2026-12-22", 0},
        // Double-byte text passes through whole.
        ExpandCase{"{InstallDir}\\\xB0\xD4\xC0\xD3", "D:\\Games\\Star\\\xB0\xD4\xC0\xD3", 1}));

TEST(ExpandWords, ValueIsNeverReadAgainForWords) {
  // A folder whose name holds brace text arrives as it was chosen.
  const WordValue words[] = {{"{InstallDir}", "C:\\a{}}b\\{WinDir}", 1},
                             {"{WinDir}", "C:\\WINDOWS", 1},
                             {"{{}", "{", 0},
                             {"{}}", "}", 0}};
  char text[kTextSize] = "{InstallDir}\\x";
  ExpandWords(text, sizeof text, words, 4);
  EXPECT_STREQ(text, "C:\\a{}}b\\{WinDir}\\x");
}

TEST(ExpandWords, EarlierWordTakesPrecedence) {
  const WordValue words[] = {{"{A}", "first", 0}, {"{A}", "second", 0}};
  char text[kTextSize] = "{A}";
  ExpandWords(text, sizeof text, words, 2);
  EXPECT_STREQ(text, "first");
}

TEST(ExpandWords, LongResultIsCutTo259Characters) {
  std::string longValue(200, 'v');
  const WordValue words[] = {{"{Long}", longValue.c_str(), 1}};
  char text[kTextSize] = "{Long}\\{Long}\\tail";
  WordExpansion r = ExpandWords(text, sizeof text, words, 1);
  EXPECT_EQ(r.cut, 1);
  EXPECT_EQ(r.foundPathWord, 1);
  std::string expected = longValue + "\\" + longValue;
  EXPECT_EQ(std::string(text), expected.substr(0, 259));
}

TEST(ExpandWords, CutNeverSplitsADoubleByteCharacter) {
  // 258 single bytes, then a double-byte character that no longer fits.
  std::string value(258, 'a');
  const WordValue words[] = {{"{V}", value.c_str(), 0}};
  char text[kTextSize] = "{V}\xB0\xA1z";
  WordExpansion r = ExpandWords(text, sizeof text, words, 1);
  EXPECT_EQ(r.cut, 1);
  EXPECT_EQ(std::string(text), value);
}

TEST(ExpandWords, PathWordAfterTheCutStillCounts) {
  std::string value(259, 'a');
  const WordValue words[] = {{"{Other}", value.c_str(), 0}, {"{Path}", "p", 1}};
  char text[kTextSize] = "{Other}{Path}";
  WordExpansion r = ExpandWords(text, sizeof text, words, 2);
  EXPECT_EQ(r.cut, 1);
  EXPECT_EQ(r.foundPathWord, 1);
  EXPECT_EQ(std::string(text), value);
}

TEST(ExpandWords, SmallBufferIsNeverOverrun) {
  char buffer[16];
  std::memset(buffer, '#', sizeof buffer);
  std::memcpy(buffer, "{Win}", 6);
  const WordValue words[] = {{"{Win}", "C:\\WINDOWS", 1}};
  WordExpansion r = ExpandWords(buffer, 8, words, 1);
  EXPECT_EQ(r.cut, 1);
  EXPECT_STREQ(buffer, "C:\\WIND");
  for (int i = 8; i < 16; ++i) EXPECT_EQ(buffer[i], '#') << i;
}

}  // namespace
}  // namespace cg
