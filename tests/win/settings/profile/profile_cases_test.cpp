// The shared table of profile cases against the system's private-profile
// functions, and WIN.INI behind a blank file name.
#include <stdio.h>
#include <windows.h>
#include <gtest/gtest.h>

#include "settings/profile.h"
#include "tests/support/profile_cases.h"
#include "tests/support/scratch_folder.h"

namespace cg {
namespace test {
namespace {

class ProfileCaseTest : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileCaseTest, System) {
  ScratchFolder scratch;
  RunProfileCase(GetParam(), scratch, "case.ini");
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileCaseTest, ::testing::ValuesIn(ProfileCases()),
                         [](const ::testing::TestParamInfo<ProfileCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(ProfileWindowsFolder, BlankAndBareFileNamesLiveInTheWindowsFolder) {
  char windows[MAX_PATH];
  ASSERT_NE(GetWindowsDirectoryA(windows, sizeof windows), 0u);
  CheckWindowsFolderNames(windows);
  DeleteFileA((std::string(windows) + "\\cgprofile_bare.ini").c_str());
}

}  // namespace
}  // namespace test
}  // namespace cg
