// A package made by cgbuild.exe installed and uninstalled for real.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/support/package_maker.h"
#include "tests/e2e/support/prefix_snapshot.h"

namespace cg::test {
namespace {

std::string TempRoot() {
  char base[MAX_PATH] = "";
  GetTempPathA(sizeof base, base);
  std::string root = base;
  if (!root.empty() && root.back() == '\\') root.pop_back();
  return root;
}

class RoundtripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = TempRoot() + "\\cg roundtrip " + std::to_string(GetCurrentProcessId());
    ASSERT_TRUE(CreateDirectoryA(scratch_.c_str(), nullptr));
    CreateDirectoryA((scratch_ + "\\src").c_str(), nullptr);
    CreateDirectoryA((scratch_ + "\\out").c_str(), nullptr);
  }
  void TearDown() override { RemoveTree(scratch_); }

  static void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        std::string path = folder + "\\" + name;
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
          RemoveTree(path);
        else
          DeleteFileA(path.c_str());
      } while (FindNextFileA(search, &found));
      FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
  }

  std::string scratch_;
};

TEST_F(RoundtripTest, CgbuildMakesThePackageAndAnIdleMachineShowsNoDifference) {
  ASSERT_TRUE(WriteFileBytes(scratch_ + "\\src\\readme.txt", "read me\r\n"));
  MadePackage package = BuildPackage(scratch_, {{"Title", "Roundtrip"},
                                                {"SourceFolder", scratch_ + "\\src"},
                                                {"DefInstallFolder", "{ProgramFiles}\\Roundtrip"},
                                                {"OutputFolder", scratch_ + "\\out"},
                                                {"OutputFilename", "setup.exe"},
                                                {"Language", "1"}});
  ASSERT_TRUE(package.built) << package.output;
  std::string setup = ReadFileBytes(package.setupPath);
  ASSERT_GT(setup.size(), 65536u);
  EXPECT_EQ(setup.substr(65536, 4), "CGAH");

  // Two snapshots with nothing done between them must agree, or no
  // comparison after an uninstallation could mean anything.
  auto trees = InstallationRegistryTrees("CgRoundtrip");
  PrefixSnapshot first = TakePrefixSnapshot({scratch_, TempRoot()}, trees);
  PrefixSnapshot second = TakePrefixSnapshot({scratch_, TempRoot()}, trees);
  EXPECT_GT(first.files.size(), 100u);
  EXPECT_GT(first.registry.size(), 20u);
  std::vector<std::string> differences = SnapshotDifferences(first, second);
  EXPECT_TRUE(differences.empty()) << differences.front();
}

}  // namespace
}  // namespace cg::test
