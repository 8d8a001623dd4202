// The shared table of profile cases against the text engine, and WIN.INI
// behind a blank file name.
#include <sys/stat.h>
#include <gtest/gtest.h>

#include "platform/host_path.h"

#include "settings/profile.h"
#include "tests/shared/profile_cases.h"
#include "tests/unit/platform/scratch_folder.h"

namespace cg {
namespace test {
namespace {

class ProfileCaseTest : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileCaseTest, Engine) {
  ScratchFolder scratch;
  RunProfileCase(GetParam(), scratch, "case.ini");
}

// GoogleTest accepts letters, digits and underscores in a case name and wants each name once, so a
// new row in the shared table needs a name that fits.
INSTANTIATE_TEST_SUITE_P(Table, ProfileCaseTest, ::testing::ValuesIn(ProfileCases()),
                         [](const ::testing::TestParamInfo<ProfileCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(ProfileWinIni, BlankFileNameMeansWinIniInTheWindowsFolder) {
  ScratchFolder scratch;  // its fake prefix maps C:
  char windows[1024];
  ASSERT_TRUE(HostPathFromWindows("C:\\windows", windows, sizeof windows));
  mkdir(windows, 0755);
  for (const char* blank : {"", "  \t"}) {
    SCOPED_TRACE(std::string("file name '") + blank + "'");
    // Written under the blank name but read back by full path, which shows that both reach the
    // same file.
    WriteText("CgProfile", "Key", "value", blank);
    char out[32];
    // The 1 means the key was found; it is no length, as "value" has five characters.
    EXPECT_EQ(ReadText("CgProfile", "Key", "", out, sizeof out, "C:\\windows\\win.ini"), 1);
    EXPECT_STREQ(out, "value");
    EXPECT_EQ(ReadText("CgProfile", "Key", "", out, sizeof out, blank), 1);
    // Clears the section so that the next blank name can't pass on text left by this one.
    DeleteSection("CgProfile", blank);
    EXPECT_EQ(KeyExists("CgProfile", "Key", "C:\\windows\\win.ini"), 0);
  }
  // The loop has left no such key, so finding it shows that a null file name means WIN.INI too.
  WriteText("CgProfile", "Key", "value", nullptr);
  EXPECT_EQ(KeyExists("CgProfile", "Key", "C:\\windows\\win.ini"), 1);
}

}  // namespace
}  // namespace test
}  // namespace cg
