/*
 * Tests the edit that turns a pending line, ***=path, into NUL=path within the [Rename] section of
 * an INI text held in memory. The table compares both the returned mark and the whole text
 * afterwards, so a change anywhere else shows up. Two separate tests pin the limit set by the size
 * argument and what happens when the same line occurs twice.
 */
#include "runtime/rules/wininit_rename.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/unit/runtime/rules/case_label.h"

namespace cg {
namespace {

struct MarkCase {
  const char* name;
  const char* before;
  const char* path;
  int marked;
  const char* after;
};
CG_RULES_CASE_LABEL(MarkCase, c.name)

class MarkPendingDeleteTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkPendingDeleteTest, RewritesOnlyThePendingLineOfRename) {
  const MarkCase& c = GetParam();
  // The call writes into its buffer, so it gets a copy of the literal. Both markers are three
  // characters long, which lets the line change without moving the rest or altering the size.
  std::string text = c.before;
  EXPECT_EQ(MarkPendingDeleteLine(&text[0], static_cast<uint32_t>(text.size()), c.path), c.marked);
  EXPECT_EQ(text, c.after);
}

// ReplaceLinesStay ends without a line break, so the end of the text must close a line too.
// LineFeedsOnly has its section name in lower case and must still match. EmptyPath has a line that
// would equal an empty path, yet nothing is marked.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkPendingDeleteTest,
    ::testing::Values(
        MarkCase{"Single", "[Rename]\r\n***=C:\\STAR\\A.DLL\r\n", "C:\\STAR\\A.DLL", 1,
                 "[Rename]\r\nNUL=C:\\STAR\\A.DLL\r\n"},
        // Earlier NUL lines stay; the new one joins them.
        MarkCase{"SecondFile", "[Rename]\r\nNUL=C:\\STAR\\A.DLL\r\n***=C:\\STAR\\B.DLL\r\n",
                 "C:\\STAR\\B.DLL", 1,
                 "[Rename]\r\nNUL=C:\\STAR\\A.DLL\r\nNUL=C:\\STAR\\B.DLL\r\n"},
        MarkCase{"ReplaceLinesStay",
                 "[Rename]\r\nC:\\WINDOWS\\A.DLL=C:\\WINDOWS\\_CG1.TMP\r\n***=C:\\X.DLL",
                 "C:\\X.DLL", 1,
                 "[Rename]\r\nC:\\WINDOWS\\A.DLL=C:\\WINDOWS\\_CG1.TMP\r\nNUL=C:\\X.DLL"},
        MarkCase{"LineFeedsOnly", "[rename]\n***=C:\\X.DLL\n", "C:\\X.DLL", 1,
                 "[rename]\nNUL=C:\\X.DLL\n"},
        // A longer path that only begins with the one asked for is not it.
        MarkCase{"PrefixOnly", "[Rename]\r\n***=C:\\X.DLLX\r\n", "C:\\X.DLL", 0,
                 "[Rename]\r\n***=C:\\X.DLLX\r\n"},
        MarkCase{"OtherPath", "[Rename]\r\n***=C:\\Y.DLL\r\n", "C:\\X.DLL", 0,
                 "[Rename]\r\n***=C:\\Y.DLL\r\n"},
        // The same line in another section is not ours to change.
        MarkCase{"OtherSection", "[Other]\r\n***=C:\\X.DLL\r\n[Rename]\r\n***=C:\\X.DLL\r\n",
                 "C:\\X.DLL", 1, "[Other]\r\n***=C:\\X.DLL\r\n[Rename]\r\nNUL=C:\\X.DLL\r\n"},
        MarkCase{"OnlyOtherSection", "[Renamed]\r\n***=C:\\X.DLL\r\n", "C:\\X.DLL", 0,
                 "[Renamed]\r\n***=C:\\X.DLL\r\n"},
        MarkCase{"BeforeAnySection", "***=C:\\X.DLL\r\n[Rename]\r\n", "C:\\X.DLL", 0,
                 "***=C:\\X.DLL\r\n[Rename]\r\n"},
        MarkCase{"EmptyFile", "", "C:\\X.DLL", 0, ""},
        MarkCase{"EmptyPath", "[Rename]\r\n***=\r\n", "", 0, "[Rename]\r\n***=\r\n"}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

TEST(MarkPendingDelete, NeverReadsPastTheGivenSize) {
  // The buffer holds more than the size says: the line beyond does not count.
  std::string text = "[Rename]\r\n***=C:\\X.DLL";
  // One byte short, the visible line ends in C:\X.DL, which must not match the path even though
  // the missing L follows in the buffer.
  uint32_t size = static_cast<uint32_t>(text.size()) - 1;
  EXPECT_EQ(MarkPendingDeleteLine(&text[0], size, "C:\\X.DLL"), 0);
  EXPECT_EQ(text, "[Rename]\r\n***=C:\\X.DLL");
}

TEST(MarkPendingDelete, RewritesTheFirstOfTwoPendingLines) {
  std::string text = "[Rename]\r\n***=C:\\X.DLL\r\n***=C:\\X.DLL\r\n";
  EXPECT_EQ(MarkPendingDeleteLine(&text[0], static_cast<uint32_t>(text.size()), "C:\\X.DLL"), 1);
  EXPECT_EQ(text, "[Rename]\r\nNUL=C:\\X.DLL\r\n***=C:\\X.DLL\r\n");
}

}  // namespace
}  // namespace cg
