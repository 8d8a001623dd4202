// Drive letters map to host folders through the prefix's dosdevices links.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "platform/host_path.h"
#include "tests/support/fake_prefix.h"

namespace cg {
namespace {

using test::FakePrefix;
using test::MakeHostFile;
using test::MakeHostFolders;

std::string ToHost(const std::string& windows) {
  char out[1024];
  if (!HostPathFromWindows(windows.c_str(), out, sizeof out)) return "<none>";
  return out;
}

std::string ToWindows(const std::string& host) {
  char out[1024];
  if (!WindowsPathFromHost(host.c_str(), out, sizeof out)) return "<none>";
  return out;
}

TEST(HostPath, DrivesFollowTheDosdevicesLinks) {
  FakePrefix prefix;
  MakeHostFolders(prefix.DriveC() + "/dist");
  MakeHostFile(prefix.DriveC() + "/dist/app.exe", "x");
  struct Case {
    std::string windows, host;
  } cases[] = {
      // Relative link targets are relative to the dosdevices folder.
      {"C:\\dist\\app.exe", prefix.Root() + "/dosdevices/../drive_c/dist/app.exe"},
      {"c:/dist/app.exe", prefix.Root() + "/dosdevices/../drive_c/dist/app.exe"},
      {"D:\\x\\y.txt", prefix.DriveD() + "/x/y.txt"},
      {"Z:\\etc\\hostname", "/etc/hostname"},
      {"C:\\", prefix.Root() + "/dosdevices/../drive_c/"},
      {"C:\\dist\\\\app.exe", prefix.Root() + "/dosdevices/../drive_c/dist/app.exe"},
      {"C:dist\\app.exe", prefix.Root() + "/dosdevices/../drive_c/dist/app.exe"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToHost(c.windows), c.host) << c.windows;
}

TEST(HostPath, ComponentsMatchExistingEntriesCaseInsensitively) {
  FakePrefix prefix;
  MakeHostFolders(prefix.DriveC() + "/dist/Sub");
  MakeHostFile(prefix.DriveC() + "/dist/app.exe", "x");
  MakeHostFile(prefix.DriveC() + "/dist/Sub/Read.Me", "x");
  std::string c = prefix.Root() + "/dosdevices/../drive_c";
  EXPECT_EQ(ToHost("C:\\Dist\\App.EXE"), c + "/dist/app.exe");
  EXPECT_EQ(ToHost("C:\\DIST\\sub\\read.me"), c + "/dist/Sub/Read.Me");
  // Missing components stay as written, and so does everything below them.
  EXPECT_EQ(ToHost("C:\\Dist\\New\\Sub"), c + "/dist/New/Sub");
  // The exact case wins when it exists.
  MakeHostFile(prefix.DriveC() + "/dist/App.exe", "y");
  EXPECT_EQ(ToHost("C:\\dist\\App.exe"), c + "/dist/App.exe");
}

TEST(HostPath, DotsAreResolvedWithinTheDrive) {
  FakePrefix prefix;
  MakeHostFolders(prefix.DriveD() + "/a/b");
  struct Case {
    std::string windows, host;
  } cases[] = {
      {"D:\\a\\b\\..\\c.txt", prefix.DriveD() + "/a/c.txt"},
      {"D:\\a\\.\\b\\.", prefix.DriveD() + "/a/b"},
      // ".." at the root stays at the root, as on Windows: never above D:.
      {"D:\\..\\..\\etc\\passwd", prefix.DriveD() + "/etc/passwd"},
      {"D:\\a\\..\\..\\x", prefix.DriveD() + "/x"},
      // A relative path keeps its leading "..": it is relative to the
      // working folder.
      {"..\\x", "../x"},
      {"a\\..\\..\\x", "../x"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToHost(c.windows), c.host) << c.windows;
}

TEST(HostPath, UnmappablePathsFail) {
  FakePrefix prefix;
  char small[8];
  EXPECT_EQ(HostPathFromWindows("\\\\server\\share\\a", small, sizeof small), 0);
  char out[1024];
  EXPECT_EQ(HostPathFromWindows("\\\\server\\share\\a", out, sizeof out), 0);
  EXPECT_EQ(HostPathFromWindows("Q:\\nothing", out, sizeof out), 0);  // no such drive
  EXPECT_EQ(HostPathFromWindows("", out, sizeof out), 0);
  // Too long for the buffer: nothing half-written.
  EXPECT_EQ(HostPathFromWindows("D:\\a\\long\\name", small, sizeof small), 0);
  EXPECT_STREQ(small, "");
}

TEST(HostPath, WithoutDosdevicesZIsTheRoot) {
  char pattern[] = "/tmp/cg_empty_XXXXXX";
  std::string empty = mkdtemp(pattern);
  const char* old = getenv("WINEPREFIX");
  std::string saved = old ? old : "";
  setenv("WINEPREFIX", empty.c_str(), 1);
  EXPECT_EQ(ToHost("Z:\\usr\\bin"), "/usr/bin");
  EXPECT_EQ(ToHost("C:\\x"), "<none>");
  EXPECT_EQ(ToWindows("/usr/bin"), "Z:\\usr\\bin");
  EXPECT_EQ(ToWindows("/"), "Z:\\");
  if (old) {
    setenv("WINEPREFIX", saved.c_str(), 1);
  } else {
    unsetenv("WINEPREFIX");
  }
  rmdir(empty.c_str());
}

TEST(HostPath, ReverseTakesTheLongestDriveTarget) {
  FakePrefix prefix;
  MakeHostFolders(prefix.DriveC() + "/dist");
  // A drive inside another drive's folder wins for paths below it.
  prefix.Link('e', prefix.DriveC() + "/dist");
  struct Case {
    std::string host, windows;
  } cases[] = {
      {prefix.DriveC() + "/dist/app.exe", "E:\\app.exe"},
      {prefix.DriveC() + "/other/x", "C:\\other\\x"},
      {prefix.DriveC(), "C:\\"},
      {prefix.DriveD() + "/a/./b/../c", "D:\\a\\c"},
      {"/usr/share", "Z:\\usr\\share"},
      // Not a component boundary: drive_cx is not below drive_c.
      {prefix.DriveC() + "x/y", "Z:" +
                                    [&] {
                                      std::string s = prefix.DriveC() + "x/y";
                                      for (char& ch : s) ch = ch == '/' ? '\\' : ch;
                                      return s;
                                    }()},
  };
  for (const Case& c : cases) EXPECT_EQ(ToWindows(c.host), c.windows) << c.host;
}

TEST(HostPath, RelativeHostPathsStartAtTheWorkingFolder) {
  FakePrefix prefix;
  MakeHostFolders(prefix.DriveD() + "/work");
  char saved[1024];
  ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
  ASSERT_EQ(chdir((prefix.DriveD() + "/work").c_str()), 0);
  EXPECT_EQ(ToWindows("out/setup.exe"), "D:\\work\\out\\setup.exe");
  EXPECT_EQ(ToWindows("../x"), "D:\\x");
  // A Windows path without a drive is relative to the working folder too.
  EXPECT_EQ(ToHost("out\\setup.exe"), "out/setup.exe");
  EXPECT_EQ(ToHost("\\top.txt"), prefix.DriveD() + "/top.txt");
  ASSERT_EQ(chdir(saved), 0);
}

TEST(HostPath, KoreanNamesAreUtf8OnTheHost) {
  FakePrefix prefix;
  // "설치" in UTF-8 on the host, in code page 949 in the program.
  MakeHostFolders(prefix.DriveD() + "/\xEC\x84\xA4\xEC\xB9\x98");
  const char* windows = "D:\\설치";  // a code page 949 literal
  EXPECT_EQ(ToHost(windows), prefix.DriveD() + "/\xEC\x84\xA4\xEC\xB9\x98");
  EXPECT_EQ(ToWindows(prefix.DriveD() + "/\xEC\x84\xA4\xEC\xB9\x98"), windows);
  EXPECT_EQ(std::string(windows), "D:\\\xBC\xB3\xC4\xA1");
}

}  // namespace
}  // namespace cg
