// The shared table of profile cases against the text engine, and WIN.INI
// behind a blank file name.
#include <sys/stat.h>
#include <gtest/gtest.h>

#include "platform/host_path.h"

#include "settings/profile.h"
#include "tests/support/profile_cases.h"
#include "tests/support/scratch_folder.h"

namespace cg {
namespace test {
namespace {

class ProfileCaseTest : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileCaseTest, Engine) {
  ScratchFolder scratch;
  RunProfileCase(GetParam(), scratch, "case.ini");
}

INSTANTIATE_TEST_SUITE_P(Table, ProfileCaseTest, ::testing::ValuesIn(ProfileCases()),
                         [](const ::testing::TestParamInfo<ProfileCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(ProfileWindowsFolder, BlankAndBareFileNamesLiveInTheWindowsFolder) {
  ScratchFolder scratch;  // its fake prefix maps C:
  char windows[1024];
  ASSERT_TRUE(HostPathFromWindows("C:\\windows", windows, sizeof windows));
  mkdir(windows, 0755);
  CheckWindowsFolderNames("C:\\windows");
}

}  // namespace
}  // namespace test
}  // namespace cg
