/*
 * Checks how words in braces, such as {WinDir}, are replaced by the folders of a machine, and how
 * the install date is written. Machine supplies one set of folder values, and the tests expand a
 * text in place in its own buffer against them. The result also tells whether a path word was
 * found and whether the text had to be cut. A second function replaces just the shell folders and
 * leaves the other words and the escapes as they are.
 */
#include "runtime/rules/folder_expansion.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/unit/runtime/rules/case_label.h"

namespace cg {
namespace {

// The folders of a Korean Windows 98 machine with the install folder chosen
// as a drive root.
FolderValues Machine() {
  // Zeroed first, so a value not filled in below is an empty text.
  FolderValues v = {};
  CopyBounded(v.winDrive, kTextSize, "C:");
  CopyBounded(v.winDir, kTextSize, "C:\\WINDOWS");
  CopyBounded(v.winSysDir, kTextSize, "C:\\WINDOWS\\SYSTEM");
  CopyBounded(v.programFiles, kTextSize, "C:\\Program Files");
  CopyBounded(v.commonFiles, kTextSize, "C:\\Program Files\\Common Files");
  CopyBounded(v.installDrive, kTextSize, "D:");
  // A drive root keeps its backslash, unlike the other folders here and unlike installDrive above.
  // The {InstallDir}\bin case relies on this.
  CopyBounded(v.installDir, kTextSize, "D:\\");
  CopyBounded(v.installFileDrive, kTextSize, "E:");
  CopyBounded(v.installFileDir, kTextSize, "E:\\Setup");
  CopyBounded(v.tempDir, kTextSize, "C:\\WINDOWS\\TEMP");
  CopyBounded(v.userTempDir, kTextSize, "C:\\WINDOWS\\TEMP\\_cg1A2B");
  CopyBounded(v.installDate, kTextSize, "2026-12-22");
  CopyBounded(v.deskTop, kTextSize, "C:\\WINDOWS\\\xB9\xD9\xC5\xC1 \xC8\xAD\xB8\xE9");
  CopyBounded(v.startMenu, kTextSize, "C:\\WINDOWS\\Start Menu");
  CopyBounded(v.programMenu, kTextSize, "C:\\WINDOWS\\Start Menu\\Programs");
  CopyBounded(v.startupMenu, kTextSize, "C:\\WINDOWS\\Start Menu\\Programs\\StartUp");
  CopyBounded(v.quickLaunch, kTextSize,
              "C:\\WINDOWS\\Application Data\\Microsoft\\Internet Explorer\\Quick Launch");
  CopyBounded(v.sendTo, kTextSize, "C:\\WINDOWS\\SendTo");
  return v;
}

// foundPathWord is 1 when at least one drive, Windows, program, install or temp folder word was
// replaced; the date and the shell folders leave it 0.
struct FolderCase {
  const char* text;
  const char* expected;
  int foundPathWord;
};
CG_RULES_CASE_LABEL(FolderCase, c.text)

class ExpandFolderWordsTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ExpandFolderWordsTest, EveryWordHasItsValue) {
  FolderValues v = Machine();
  // The expansion overwrites its input and may lengthen it, so the case text is copied to a
  // full-size buffer first.
  char text[kTextSize];
  CopyBounded(text, sizeof text, GetParam().text);
  WordExpansion r = ExpandFolderWords(text, sizeof text, v);
  EXPECT_STREQ(text, GetParam().expected);
  EXPECT_EQ(r.foundPathWord, GetParam().foundPathWord);
}

// "{{}" gives an opening brace and "{}}" a closing one, and the outcome is not expanded again:
// "{{}InstallDir{}}" ends as "{InstallDir}" with no path word found. In the -o case the flag is 1
// because of the real {TempDir} at the end. Joining "D:\" and "\bin" drops one of the two
// backslashes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpandFolderWordsTest,
    ::testing::Values(
        FolderCase{"{WinDrive}\\x", "C:\\x", 1}, FolderCase{"{WinDir}", "C:\\WINDOWS", 1},
        FolderCase{"{WinSysDir}\\a.dll", "C:\\WINDOWS\\SYSTEM\\a.dll", 1},
        FolderCase{"{ProgramFiles}\\Star", "C:\\Program Files\\Star", 1},
        FolderCase{"{CommonFiles}", "C:\\Program Files\\Common Files", 1},
        FolderCase{"{InstallDrive}\\bin", "D:\\bin", 1},
        // The install folder is a drive root: one backslash between.
        FolderCase{"{InstallDir}\\bin", "D:\\bin", 1},
        FolderCase{"{InstallFileDrive}{InstallFileDir}", "E:E:\\Setup", 1},
        FolderCase{"{TempDir}\\x", "C:\\WINDOWS\\TEMP\\x", 1},
        FolderCase{"{UserTempDir}\\t.exe", "C:\\WINDOWS\\TEMP\\_cg1A2B\\t.exe", 1},
        FolderCase{"{WinIni}", "", 0}, FolderCase{"Date={InstallDate}", "Date=2026-12-22", 0},
        // Shell folders are no path words.
        FolderCase{"{DeskTop}\\a", "C:\\WINDOWS\\\xB9\xD9\xC5\xC1 \xC8\xAD\xB8\xE9\\a", 0},
        FolderCase{"{StartMenu}", "C:\\WINDOWS\\Start Menu", 0},
        FolderCase{"{ProgramMenu}\\G", "C:\\WINDOWS\\Start Menu\\Programs\\G", 0},
        FolderCase{"{StartupMenu}", "C:\\WINDOWS\\Start Menu\\Programs\\StartUp", 0},
        FolderCase{"{QuickLaunch}",
                   "C:\\WINDOWS\\Application Data\\Microsoft\\Internet Explorer\\Quick Launch", 0},
        FolderCase{"{SendTo}", "C:\\WINDOWS\\SendTo", 0},
        // The escapes give a literal word, in arguments too.
        FolderCase{"{{}InstallDir{}}", "{InstallDir}", 0},
        FolderCase{"-o {{}TempDir{}}={TempDir}", "-o {TempDir}=C:\\WINDOWS\\TEMP", 1},
        // Builder words never reach the runtime; they stay as text.
        FolderCase{"{ProgramGroup}\\x", "{ProgramGroup}\\x", 0},
        FolderCase{"{TargetDir}", "{TargetDir}", 0}));

TEST(ExpandShellFolderWords, OnlyTheShellFolders) {
  FolderValues v = Machine();
  // The escapes must survive this pass. Were "{{}x{}}" turned into "{x}" here, a later full
  // expansion could no longer tell it from a word.
  char text[kTextSize] = "{ProgramMenu}\\{InstallDir}\\{{}x{}}";
  WordExpansion r = ExpandShellFolderWords(text, sizeof text, v);
  EXPECT_STREQ(text, "C:\\WINDOWS\\Start Menu\\Programs\\{InstallDir}\\{{}x{}}");
  EXPECT_EQ(r.foundPathWord, 0);
}

TEST(ExpandFolderWords, LongInstallFolderIsCut) {
  FolderValues v = Machine();
  // The folder has 253 characters and "\bin\tool.exe" adds 13. That makes 266, over the 259 that
  // fit beside the terminator, so the end is lost and cut is set.
  CopyBounded(v.installDir, kTextSize, ("C:\\" + std::string(250, 'd')).c_str());
  char text[kTextSize] = "{InstallDir}\\bin\\tool.exe";
  WordExpansion r = ExpandFolderWords(text, sizeof text, v);
  EXPECT_EQ(r.cut, 1);
  EXPECT_EQ(std::string(text).size(), 259u);
}

// An empty text marks a date that must be refused.
struct DateCase {
  int year, month, day;
  const char* text;
};
CG_RULES_CASE_LABEL(DateCase, std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                                  std::to_string(c.day))

class InstallDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(InstallDateTest, FourTwoAndTwoDigits) {
  // Filled beforehand, so a refused date has to empty the buffer and not just leave it alone.
  char text[kTextSize] = "junk";
  int ok = FormatInstallDate(GetParam().year, GetParam().month, GetParam().day, text, sizeof text);
  // The expected return value comes from the expected text: 1 when there is one, 0 when it is
  // empty.
  EXPECT_EQ(ok, GetParam().text[0] != '\0');
  EXPECT_STREQ(text, GetParam().text);
}

// Short numbers are padded with zeros, so the year 980 becomes 0980 and the text stays ten
// characters long. Month 13 and day 0 are refused.
INSTANTIATE_TEST_SUITE_P(Cases, InstallDateTest,
                         ::testing::Values(DateCase{2026, 12, 22, "2026-12-22"},
                                           DateCase{1999, 1, 5, "1999-01-05"},
                                           DateCase{980, 7, 31, "0980-07-31"},
                                           DateCase{2026, 13, 1, ""}, DateCase{2026, 1, 0, ""}));

}  // namespace
}  // namespace cg
