/*
 * Checks how shortcut locations and names are put together and taken apart: a link path is joined
 * from its parts, a location is walked folder by folder, and an uninstall shortcut's text is split
 * into location and name. The functions write into buffers of the caller, and the tests look at
 * those buffers after a refusal too, when they must hold empty text.
 */
#include "runtime/rules/shortcut_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_rules.h"
#include "settings/record_limits.h"
#include "tests/unit/runtime/rules/case_label.h"

namespace cg {
namespace {

struct LinkCase {
  const char* location;
  const char* name;
  const char* extension;
  const char* path;  // "" when refused
};
CG_RULES_CASE_LABEL(LinkCase, std::string(c.location) + "_" + c.name)

class LinkPathTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkPathTest, LocationNameAndExtension) {
  // Starts with text in it, so a refusal that left the buffer alone would be noticed.
  char path[kTextSize] = "junk";
  int ok =
      FormatLinkPath(GetParam().location, GetParam().name, GetParam().extension, path, sizeof path);
  EXPECT_EQ(ok, GetParam().path[0] != '\0');
  EXPECT_STREQ(path, GetParam().path);
}

// Blanks and backslashes around the name are dropped, and so are surplus backslashes after the
// location. A name with nothing left after that, as in the last row, is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkPathTest,
    ::testing::Values(LinkCase{"C:\\WINDOWS\\Start Menu\\Programs\\Star", "Star", ".LNK",
                               "C:\\WINDOWS\\Start Menu\\Programs\\Star\\Star.LNK"},
                      LinkCase{"C:\\WINDOWS\\Desktop\\\\", " \\Star Help\\ ", ".LNK",
                               "C:\\WINDOWS\\Desktop\\Star Help.LNK"},
                      LinkCase{"C:\\DOSAPPS", "Game", ".PIF", "C:\\DOSAPPS\\Game.PIF"},
                      // A drive root keeps one backslash.
                      LinkCase{"D:\\", "Star", ".LNK", "D:\\Star.LNK"},
                      LinkCase{"C:\\X", " \t\\ ", ".LNK", ""}));

TEST(LinkPath, TooLongIsRefusedNotCut) {
  // The location has 253 characters. "\Star.LNK" adds 9 and makes 262, which is refused; "\S.LNK"
  // adds 6 and makes 259, which still fits.
  std::string location = "C:\\" + std::string(250, 'l');
  char path[kTextSize];
  EXPECT_FALSE(FormatLinkPath(location.c_str(), "Star", ".LNK", path, sizeof path));
  EXPECT_STREQ(path, "");
  EXPECT_TRUE(FormatLinkPath(location.c_str(), "S", ".LNK", path, sizeof path));
}

std::vector<std::string> Levels(const char* location) {
  std::vector<std::string> levels;
  char level[kTextSize];
  // The function keeps its place in position between calls, so it has to start at 0 and be left
  // alone until the walk ends.
  unsigned position = 0;
  while (NextShortcutFolderLevel(location, &position, level, sizeof level)) levels.push_back(level);
  return levels;
}

// The shell folder itself is not handed out, with or without a final backslash. Parents come
// before their subfolders.
TEST(ShortcutFolderLevels, EveryLevelBelowTheShellFolder) {
  EXPECT_EQ(Levels("{ProgramMenu}\\Group\\Sub"),
            (std::vector<std::string>{"{ProgramMenu}\\Group", "{ProgramMenu}\\Group\\Sub"}));
  EXPECT_EQ(Levels("{ProgramMenu}\\Group\\"), (std::vector<std::string>{"{ProgramMenu}\\Group"}));
  EXPECT_EQ(Levels("{DeskTop}"), std::vector<std::string>{});
  EXPECT_EQ(Levels("{DeskTop}\\"), std::vector<std::string>{});
  EXPECT_EQ(Levels(""), std::vector<std::string>{});
}

struct SplitCase {
  const char* text;
  int ok;
  const char* location;
  const char* name;
};
CG_RULES_CASE_LABEL(SplitCase, c.text)

class UninstallShortcutNameTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(UninstallShortcutNameTest, LocationThenName) {
  char location[kTextSize];
  char name[kTextSize];
  EXPECT_EQ(SplitUninstallShortcutName(GetParam().text, location, name, kTextSize), GetParam().ok);
  EXPECT_STREQ(location, GetParam().location);
  EXPECT_STREQ(name, GetParam().name);
}

// Only the first comma separates, so a name may contain more of them. Text without a comma is
// refused and leaves both parts empty, while a lone comma is accepted with two empty parts:
// success does not promise a usable name.
INSTANTIATE_TEST_SUITE_P(Cases, UninstallShortcutNameTest,
                         ::testing::Values(SplitCase{"{ProgramMenu}\\Star,Uninstall Star", 1,
                                                     "{ProgramMenu}\\Star", "Uninstall Star"},
                                           SplitCase{"{ProgramMenu}\\Star,Remove, then clean", 1,
                                                     "{ProgramMenu}\\Star", "Remove, then clean"},
                                           SplitCase{"{ProgramMenu}\\Star", 0, "", ""},
                                           SplitCase{",", 1, "", ""}));

}  // namespace
}  // namespace cg
