// On Windows a path is its own host path; host paths from a command line are
// only made absolute against the working folder.
#include <stdio.h>
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/host_path.h"

namespace cg {
namespace {

TEST(HostPathWin32, WindowsPathsPassUnchanged) {
  const char* cases[] = {"C:\\Dist\\App.exe", "\\\\server\\share\\a.txt", "relative\\x"};
  for (const char* path : cases) {
    char out[MAX_PATH];
    ASSERT_EQ(HostPathFromWindows(path, out, sizeof out), 1) << path;
    EXPECT_STREQ(out, path);
  }
  char small[4];
  EXPECT_EQ(HostPathFromWindows("C:\\abc", small, sizeof small), 0);
  EXPECT_STREQ(small, "");
}

TEST(HostPathWin32, HostPathsBecomeAbsolute) {
  char cwd[MAX_PATH];
  ASSERT_NE(GetCurrentDirectoryA(sizeof cwd, cwd), 0u);
  std::string base = cwd;
  if (base[base.size() - 1] != '\\') base += "\\";
  char out[MAX_PATH];
  ASSERT_EQ(WindowsPathFromHost("out\\setup.exe", out, sizeof out), 1);
  EXPECT_EQ(std::string(out), base + "out\\setup.exe");
  ASSERT_EQ(WindowsPathFromHost("C:/a/./b/../c.txt", out, sizeof out), 1);
  EXPECT_STREQ(out, "C:\\a\\c.txt");
  char small[4];
  EXPECT_EQ(WindowsPathFromHost("C:\\abc", small, sizeof small), 0);
}

}  // namespace
}  // namespace cg
