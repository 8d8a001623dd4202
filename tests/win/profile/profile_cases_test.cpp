// The shared table of profile cases against the system's private-profile
// functions, and WIN.INI behind a blank file name.
#include <stdio.h>
#include <windows.h>
#include <gtest/gtest.h>

#include "settings/profile.h"
#include "tests/shared/profile_cases.h"
#include "tests/unit/platform/scratch_folder.h"

namespace cg {
namespace test {
namespace {

class ProfileCaseTest : public ::testing::TestWithParam<ProfileCase> {};

// Each case gets a scratch folder of its own, so "case.ini" never holds what another case wrote.
TEST_P(ProfileCaseTest, System) {
  ScratchFolder scratch;
  RunProfileCase(GetParam(), scratch, "case.ini");
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileCaseTest, ::testing::ValuesIn(ProfileCases()),
                         [](const ::testing::TestParamInfo<ProfileCase>& info) {
                           // GoogleTest makes this part of the test's name, so it must be unique
                           // in the table and hold no blanks or punctuation.
                           return std::string(info.param.name);
                         });

TEST(ProfileWinIni, BlankFileNameMeansTheUsersWinIni) {
  char winIni[MAX_PATH];
  GetWindowsDirectoryA(winIni, sizeof winIni);
  strcat(winIni, "\\win.ini");
  for (const char* blank : {"", "  \t"}) {
    SCOPED_TRACE(std::string("file name '") + blank + "'");
    WriteText("CgProfileTest", "Key", "value", blank);
    char out[32] = {};
    // Reading through the full path shows that the value really went to WIN.INI, without relying
    // on ReadText.
    GetPrivateProfileStringA("CgProfileTest", "Key", "", out, sizeof out, winIni);
    EXPECT_STREQ(out, "value");
    EXPECT_EQ(ReadText("CgProfileTest", "Key", "", out, sizeof out, blank), 1);
    EXPECT_STREQ(out, "value");
    char list[64];
    // The count is the three letters of "Key" and the zero that ends the name.
    EXPECT_EQ(ReadKeyNames("CgProfileTest", list, sizeof list, blank), 4u);
    EXPECT_EQ(NameList(list, sizeof list), "Key|");
    // The section goes before the next round, which could otherwise pass on the value left here.
    DeleteSection("CgProfileTest", blank);
    EXPECT_EQ(KeyExists("CgProfileTest", "Key", winIni), 0);
  }
  // Null stands outside the loop because the trace text there cannot be built from a null pointer.
  WriteText("CgProfileTest", "Key", "value", nullptr);
  EXPECT_EQ(KeyExists("CgProfileTest", "Key", winIni), 1);
  DeleteSection("CgProfileTest", nullptr);
  EXPECT_EQ(KeyExists("CgProfileTest", "Key", winIni), 0);
}

}  // namespace
}  // namespace test
}  // namespace cg
