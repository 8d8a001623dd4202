// A package block written over a file held open without sharing, under
// Wine: the data goes to a "_cg" temporary file beside it and the system is
// asked to move that onto the destination at the restart.
#include "runtime/install/in_use_files.h"

#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "container/format.h"
#include "tests/support/package_fixture.h"
#include "tests/support/win32/pending_renames.h"

namespace cg {
namespace {

class InUseFilesTest : public ::testing::Test {
 protected:
  std::string folder_ = test::CaseFolder();
  std::string setup_ = test::Join(folder_, "setup.exe");
  std::string target_ = test::Join(folder_, "실행중.exe");
  test::Bytes data_ = test::Pattern(40000, 7, true);
  test::Bytes old_ = test::Pattern(10, 2, false);
  test::Bytes buffer_ = test::Bytes(16384);
  PackageReader* reader_ = nullptr;
  PendingRenames pending_;

  void SetUp() override {
    test::PackageSpec spec;
    spec.blocks = {{"Src\\실행중.exe", data_}};
    ASSERT_TRUE(test::WritePackage(setup_, spec));
    reader_ = OpenPackage(setup_.c_str(), kModuleSize);
    ASSERT_NE(nullptr, reader_);
  }
  void TearDown() override {
    if (reader_) ClosePackage(reader_);
  }
  int64_t Extract(const std::string& target, ExtractFault* fault, InUseReplacement* r) {
    return ExtractBlockReplacingInUse(reader_, target.c_str(), buffer_.data(),
                                      static_cast<uint32_t>(buffer_.size()), nullptr, nullptr,
                                      fault, r);
  }
};

TEST_F(InUseFilesTest, FreeDestinationIsWrittenDirectly) {
  test::WriteWhole(target_, old_);
  ExtractFault fault = kExtractCorrupt;
  InUseReplacement r;
  ASSERT_EQ(40000, Extract(target_, &fault, &r));
  EXPECT_EQ(kExtractNoFault, fault);
  EXPECT_EQ(InUseOutcome::kNotInUse, r.outcome);
  EXPECT_STREQ("", r.temporary);
  EXPECT_EQ(data_, test::ReadWhole(target_));
}

TEST_F(InUseFilesTest, HeldDestinationGoesToTemporaryMovedAtRestart) {
  test::WriteWhole(target_, old_);
  HANDLE held = CreateFileA(target_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, held);
  ExtractFault fault = kExtractCorrupt;
  InUseReplacement r;
  int64_t written = Extract(target_, &fault, &r);
  CloseHandle(held);
  ASSERT_EQ(40000, written);
  EXPECT_EQ(kExtractNoFault, fault);
  // Wine runs as an administrator of the NT family.
  ASSERT_EQ(InUseOutcome::kRestartPending, r.outcome);
  std::string temporary = r.temporary;
  EXPECT_EQ(folder_ + "\\_cg", temporary.substr(0, folder_.size() + 4));
  EXPECT_EQ(data_, test::ReadWhole(temporary));
  EXPECT_EQ(old_, test::ReadWhole(target_));
  EXPECT_TRUE(pending_.HasPair("\\??\\" + temporary, "!\\??\\" + target_));
}

TEST_F(InUseFilesTest, OtherCreateFailureLeavesNoTemporary) {
  std::string target = test::Join(folder_, "없는 폴더\\a.exe");
  ExtractFault fault = kExtractNoFault;
  InUseReplacement r;
  EXPECT_EQ(-1, Extract(target, &fault, &r));
  EXPECT_EQ(kExtractCreateFailed, fault);
  EXPECT_EQ(InUseOutcome::kNotInUse, r.outcome);
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(test::Join(folder_, "_cg*").c_str(), &found);
  EXPECT_EQ(INVALID_HANDLE_VALUE, search);
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
}

// The uninstaller's lists hold at most 255 bytes of a path: a temporary
// file whose name, beside a target that fits, would be longer is not used
// (the system names it "_cg", one to four hexadecimal digits, ".tmp", in a
// folder of at most 246 characters).
TEST_F(InUseFilesTest, TemporaryNameTheUninstallerCannotHoldIsNotUsed) {
  std::string folder = folder_;
  while (folder.size() < 246) {
    folder += "\\" + std::string(std::min<size_t>(60, 245 - folder.size()), 'd');
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr)) << folder;
  }
  ASSERT_EQ(246u, folder.size());
  std::string target = folder + "\\a.exe";
  test::WriteWhole(target, old_);
  HANDLE held = CreateFileA(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, held);
  ExtractFault fault = kExtractNoFault;
  InUseReplacement r;
  int64_t written = Extract(target, &fault, &r);
  CloseHandle(held);
  if (written >= 0) {
    // Only a one-digit name fits; then it is used as usual.
    EXPECT_LE(std::string(r.temporary).size(), 255u) << r.temporary;
    return;
  }
  EXPECT_EQ(kExtractCreateFailed, fault);
  EXPECT_EQ(InUseOutcome::kNotInUse, r.outcome);
  EXPECT_STREQ("", r.temporary);
  EXPECT_EQ(old_, test::ReadWhole(target));
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\_cg*").c_str(), &found);
  EXPECT_EQ(INVALID_HANDLE_VALUE, search) << "a temporary file left behind";
  if (search != INVALID_HANDLE_VALUE) FindClose(search);
}

TEST_F(InUseFilesTest, RequestAloneOnTheNtFamily) {
  std::string temporary = test::Join(folder_, "_cgAB.tmp");
  test::WriteWhole(temporary, data_);
  test::WriteWhole(target_, old_);
  int noAdminRights = -1;
  EXPECT_EQ(1, RequestReplaceAtRestart(temporary.c_str(), target_.c_str(), &noAdminRights));
  EXPECT_EQ(0, noAdminRights);
  EXPECT_TRUE(pending_.HasPair("\\??\\" + temporary, "!\\??\\" + target_));
}

}  // namespace
}  // namespace cg
