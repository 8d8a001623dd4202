// The two words the builder replaces itself.
#include <gtest/gtest.h>

#include "settings/builder_words.h"
#include "tests/unit/settings/case_name.h"

namespace cg {
namespace {

// Checks ReplaceProgramGroup and ReplaceTargetDir, each against its own table. A ReplaceCase
// carries the text, the value put in place of the word and the exact text expected back. Both
// suites share that struct and make one comparison per row.
struct ReplaceCase {
  const char* text;
  const char* value;
  const char* result;
};
// Both members go into the name because several rows share a text: "{ProgramGroup}" with an empty
// value prints as _ProgramGroup__empty.
CG_CASE_PRINTS_TWO(ReplaceCase, text, value)

class ProgramGroupTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ProgramGroupTest, BecomesProgramMenuAndGroup) {
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(ReplaceProgramGroup(c.text, c.value), c.result);
}

// A blank and a backslash leading the value are dropped before joining, and an empty value adds no
// backslash.
INSTANTIATE_TEST_SUITE_P(
    Locations, ProgramGroupTest,
    ::testing::Values(
        ReplaceCase{"{ProgramGroup}", "Maker", "{ProgramMenu}\\Maker"},
        ReplaceCase{"{ProgramGroup}\\Tools", "Maker", "{ProgramMenu}\\Maker\\Tools"},
        ReplaceCase{"{ProgramGroup}\\{ProgramGroup}", "M", "{ProgramMenu}\\M\\{ProgramMenu}\\M"},
        ReplaceCase{"{ProgramGroup}", " \\Maker", "{ProgramMenu}\\Maker"},
        ReplaceCase{"{ProgramGroup}", "", "{ProgramMenu}"},
        ReplaceCase{"{DeskTop}", "Maker", "{DeskTop}"},
        // Replaced text is not scanned again.
        ReplaceCase{"{ProgramGroup}", "{ProgramGroup}", "{ProgramMenu}\\{ProgramGroup}"}));

class TargetDirTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(TargetDirTest, BecomesTheTargetsFolder) {
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(ReplaceTargetDir(c.text, c.value), c.result);
}

// Only one backslash after the word is swallowed: with "C:\\" as the folder, "{TargetDir}\\\\x"
// still keeps two. The word compares with its case.
INSTANTIATE_TEST_SUITE_P(
    Texts, TargetDirTest,
    ::testing::Values(
        ReplaceCase{"{TargetDir}\\Data", "{InstallDir}\\Bin", "{InstallDir}\\Bin\\Data"},
        // A folder ending in a backslash swallows the backslash after the word.
        ReplaceCase{"{TargetDir}\\Data", "{InstallDir}\\Bin\\", "{InstallDir}\\Bin\\Data"},
        ReplaceCase{"{TargetDir}\\\\x", "C:\\", "C:\\\\x"},
        ReplaceCase{"{TargetDir}Data", "C:\\", "C:\\Data"},
        ReplaceCase{"/in {TargetDir} /out {TargetDir}\\o", "{InstallDir}",
                    "/in {InstallDir} /out {InstallDir}\\o"},
        ReplaceCase{"{targetdir}", "X", "{targetdir}"},
        ReplaceCase{"{TargetDir}", "{TargetDir}", "{TargetDir}"}, ReplaceCase{"", "X", ""}));

}  // namespace
}  // namespace cg
