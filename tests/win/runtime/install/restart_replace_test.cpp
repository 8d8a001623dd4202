// Replacing and deleting at restart under Wine: the requests the system
// keeps in PendingFileRenameOperations, the administrator test, and the
// [Rename] lines of a WININIT.INI in a scratch folder.
#include "runtime/install/restart_replace.h"

#include <stdio.h>
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/win32/pending_renames.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/win32/text_files.h"

namespace cg {
namespace {

using test::ReadTextFile;
using test::ScratchFolder;
using test::TestProgramFolder;
using test::WriteTextFile;

// Exercises both ways of putting off a replacement or deletion until the restart: the NT family's
// pending renames, and [Rename] lines in a WININIT.INI. The requests are only recorded, so the
// tests inspect the record and, on the NT side, check that the files are unchanged. This helper
// supplies the short path expected in WININIT.INI; the file must already exist, otherwise the
// result is empty.
std::string ShortName(const std::string& path) {
  char out[MAX_PATH] = "";
  GetShortPathNameA(path.c_str(), out, MAX_PATH);
  return out;
}

TEST(RestartFamilyTest, WineIsOfTheNtFamilyWithAdministratorRights) {
  // GetVersion leaves the top bit clear on the NT family, so the expected value is worked out from
  // the running system.
  EXPECT_EQ((GetVersion() & 0x80000000u) == 0 ? 1 : 0, IsNtFamily());
  // The shell's own answer is the reference, so the check holds with or without administrator
  // rights.
  EXPECT_EQ(IsUserAnAdmin() ? 1 : 0, HasAdministratorRights());
}

class PendingRenameTest : public ::testing::Test {
 protected:
  ScratchFolder folder_{"cg 재시작"};
  PendingRenames pending_;
  bool HasPair(const std::string& source, const std::string& target) {
    return pending_.HasPair(source, target);
  }
};

TEST_F(PendingRenameTest, ReplaceIsMoveWithReplacingAtRestart) {
  std::string target = folder_.Child("사용중.exe");
  std::string temporary = folder_.Child("_cg1A2B.tmp");
  ASSERT_TRUE(WriteTextFile(target, "old"));
  ASSERT_TRUE(WriteTextFile(temporary, "new"));
  ASSERT_EQ(1, ReplaceAtRestartNt(temporary.c_str(), target.c_str()));
  // "!" before the target: replace what is there.
  EXPECT_TRUE(HasPair("\\??\\" + temporary, "!\\??\\" + target));
  // Nothing moves before the restart.
  EXPECT_EQ("old", ReadTextFile(target));
  EXPECT_EQ("new", ReadTextFile(temporary));
}

TEST_F(PendingRenameTest, DeleteIsMoveToNothingAtRestart) {
  std::string path = folder_.Child("지울것.dll");
  ASSERT_TRUE(WriteTextFile(path, "x"));
  ASSERT_EQ(1, DeleteAtRestartNt(path.c_str()));
  // An empty target in the pair is how the system records a deletion.
  EXPECT_TRUE(HasPair("\\??\\" + path, ""));
  EXPECT_EQ("x", ReadTextFile(path));
}

TEST_F(PendingRenameTest, BlankPathsAreRefused) {
  EXPECT_EQ(0, ReplaceAtRestartNt("", "C:\\x"));
  EXPECT_EQ(0, ReplaceAtRestartNt("C:\\x", ""));
  EXPECT_EQ(0, DeleteAtRestartNt(""));
}

// The INI path is passed to each call, so the tests write to the scratch folder and not to the
// Windows folder. Both file names contain spaces, which a short name cannot have, and both files
// must exist before a short name can be looked up.
class WininitTest : public ::testing::Test {
 protected:
  ScratchFolder folder_{"cg wininit"};
  std::string wininit_ = folder_.Child("WININIT.INI");
  std::string first_ = folder_.Child("첫째 화일.dll");
  std::string second_ = folder_.Child("second long name.ocx");
  void SetUp() override {
    ASSERT_TRUE(WriteTextFile(first_, "1"));
    ASSERT_TRUE(WriteTextFile(second_, "2"));
  }
};

// Several deletions need several lines with the same key, NUL, whereas the system's profile
// functions keep one value per key and would replace the earlier line. The old NUL line and both
// new ones must therefore all be present.
TEST_F(WininitTest, DeleteLinesStandBesideEachOther) {
  ASSERT_TRUE(WriteTextFile(wininit_, "[Rename]\r\nNUL=C:\\OLD.TXT\r\n[Other]\r\n***=keep\r\n"));
  ASSERT_EQ(1, DeleteAtRestartWininit(wininit_.c_str(), first_.c_str()));
  ASSERT_EQ(1, DeleteAtRestartWininit(wininit_.c_str(), second_.c_str()));
  std::string text = ReadTextFile(wininit_);
  // Cutting at [Other] limits the next checks to the [Rename] section, which comes first in this
  // file.
  std::string rename = text.substr(0, text.find("[Other]"));
  EXPECT_NE(std::string::npos, rename.find("NUL=C:\\OLD.TXT")) << text;
  EXPECT_NE(std::string::npos, rename.find("NUL=" + ShortName(first_))) << text;
  EXPECT_NE(std::string::npos, rename.find("NUL=" + ShortName(second_))) << text;
  // The "***" key may stay only in [Other], where the test put it itself; none may be left among
  // the rename lines.
  EXPECT_EQ(std::string::npos, rename.find("***")) << text;
  EXPECT_NE(std::string::npos, text.find("[Other]\r\n***=keep")) << text;
}

// No WININIT.INI exists at this point, so the call has to produce both the file and its [Rename]
// section.
TEST_F(WininitTest, DeleteCreatesTheFile) {
  ASSERT_EQ(1, DeleteAtRestartWininit(wininit_.c_str(), first_.c_str()));
  std::string text = ReadTextFile(wininit_);
  EXPECT_NE(std::string::npos, text.find("[Rename]")) << text;
  EXPECT_NE(std::string::npos, text.find("NUL=" + ShortName(first_))) << text;
  EXPECT_EQ(std::string::npos, text.find("***")) << text;
}

TEST_F(WininitTest, ReplaceLineUsesShortNames) {
  std::string temporary = folder_.Child("_cg7F.tmp");
  ASSERT_TRUE(WriteTextFile(temporary, "new"));
  ASSERT_EQ(1, ReplaceAtRestartWininit(wininit_.c_str(), temporary.c_str(), first_.c_str()));
  std::string shortFirst = ShortName(first_);
  // With an empty name the search below would look for less than a full line and could match
  // wrongly.
  ASSERT_FALSE(shortFirst.empty());
  EXPECT_EQ(std::string::npos, shortFirst.find(' '));
  // The destination stands on the left of the equals sign and the temporary file on the right.
  EXPECT_NE(std::string::npos, ReadTextFile(wininit_).find(shortFirst + "=" + ShortName(temporary)))
      << ReadTextFile(wininit_);
}

// Each call names one missing file in a different role: the file to delete, the replacement, and
// the destination. All three must return 0 and leave the text exactly as it was.
TEST_F(WininitTest, MissingFilesLeaveTheFileAlone) {
  const std::string before = "[Rename]\r\nNUL=C:\\OLD.TXT\r\n";
  ASSERT_TRUE(WriteTextFile(wininit_, before));
  std::string missing = folder_.Child("없는 화일.dll");
  EXPECT_EQ(0, DeleteAtRestartWininit(wininit_.c_str(), missing.c_str()));
  EXPECT_EQ(0, ReplaceAtRestartWininit(wininit_.c_str(), missing.c_str(), first_.c_str()));
  EXPECT_EQ(0, ReplaceAtRestartWininit(wininit_.c_str(), first_.c_str(), missing.c_str()));
  EXPECT_EQ(before, ReadTextFile(wininit_));
}

}  // namespace
}  // namespace cg
