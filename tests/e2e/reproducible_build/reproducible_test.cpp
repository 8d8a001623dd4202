// cgbuild.exe run as an author runs it, on the tree that the native suite
// builds too: with SOURCE_DATE_EPOCH set, one, two and seven threads give
// the same package, and its bytes behind the runtime image are the native
// build's.
#include <windows.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/win32/package_maker.h"
#include "tests/support/reproducible_corpus.h"
#include "tests/support/win32/remove_tree.h"

namespace cg::test {
namespace {

namespace corpus = reproducible;

class ReproducibleBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    scratch_ = std::string(temp) + "cg_reproducible_" + std::to_string(GetCurrentProcessId());
    RemoveTree(scratch_);
    CreateDirectoryA(scratch_.c_str(), nullptr);
    CreateDirectoryA((scratch_ + "\\src").c_str(), nullptr);
    CreateDirectoryA((scratch_ + "\\out").c_str(), nullptr);
    // cgbuild.exe's temporary files go into the case's own folder, so that
    // cases beside it that count the machine's temporary files see none.
    CreateDirectoryA((scratch_ + "\\temp").c_str(), nullptr);
    char machine[MAX_PATH] = "";
    GetEnvironmentVariableA("TEMP", machine, sizeof machine);
    machineTemp_ = machine;
    SetEnvironmentVariableA("TEMP", (scratch_ + "\\temp").c_str());
    // The files' times are fixed in local time, as the package stores them.
    SYSTEMTIME parts = {};
    parts.wYear = corpus::kYear;
    parts.wMonth = corpus::kMonth;
    parts.wDay = corpus::kDay;
    parts.wHour = corpus::kHour;
    parts.wMinute = corpus::kMinute;
    parts.wSecond = corpus::kSecond;
    FILETIME local, utc;
    ASSERT_TRUE(SystemTimeToFileTime(&parts, &local));
    ASSERT_TRUE(LocalFileTimeToFileTime(&local, &utc));
    for (const auto& file : corpus::Files()) {
      std::string path = scratch_ + "\\src\\" + file.first;
      for (size_t slash = path.find('\\', scratch_.size() + 5); slash != std::string::npos;
           slash = path.find('\\', slash + 1))
        CreateDirectoryA(path.substr(0, slash).c_str(), nullptr);
      bool folder = path.back() == '\\';
      if (folder) path.pop_back();
      if (!folder) ASSERT_TRUE(WriteFileBytes(path, file.second));
      HANDLE handle = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
      ASSERT_NE(handle, INVALID_HANDLE_VALUE) << path;
      SetFileTime(handle, nullptr, nullptr, &utc);
      CloseHandle(handle);
    }
    SetEnvironmentVariableA("SOURCE_DATE_EPOCH", corpus::kEpoch);
  }
  void TearDown() override {
    SetEnvironmentVariableA("SOURCE_DATE_EPOCH", nullptr);
    SetEnvironmentVariableA("TEMP", machineTemp_.empty() ? nullptr : machineTemp_.c_str());
    RemoveTree(scratch_);
  }

  std::string Build(int threads) {
    ProjectKeys keys = corpus::Keys();
    keys.push_back({"SourceFolder", scratch_ + "\\src"});
    keys.push_back({"OutputFolder", scratch_ + "\\out"});
    MadePackage package = BuildPackage(scratch_, keys, "--jobs " + std::to_string(threads));
    EXPECT_TRUE(package.built) << package.output;
    return ReadFileBytes(package.setupPath);
  }

  std::string scratch_;
  std::string machineTemp_;
};

TEST_F(ReproducibleBuildTest, SameBytesForAnyThreadCountAndAsTheNativeBuild) {
  std::string one = Build(1);
  ASSERT_GT(one.size(), 65536u);
  EXPECT_TRUE(Build(2) == one);
  EXPECT_TRUE(Build(7) == one);
  std::string tail = one.substr(65536);
  EXPECT_EQ(tail.size(), corpus::kTailSize);
  EXPECT_EQ(crc32(0, reinterpret_cast<const Bytef*>(tail.data()), static_cast<uInt>(tail.size())),
            corpus::kTailCrc);
}

}  // namespace
}  // namespace cg::test
