// What only the host's file systems can show: links to folders elsewhere,
// and moves between two file systems.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/file_io.h"
#include "platform/file_system.h"
#include "tests/support/fake_prefix.h"
#include "tests/support/scratch_folder.h"

namespace cg {
namespace {

// Covers behaviour that depends on the host: symbolic links inside a deleted tree, permission
// bits, and moves between two file systems. The tests set up files by host path, act on them by
// drive path such as "C:\tree", and look at the result by host path again. ReadHost does that last
// step with plain stdio, so the contents are not checked through the calls under test; it returns
// "<missing>" when the file cannot be opened, which stays distinct from an empty file.
std::string ReadHost(const std::string& path) {
  FILE* file = fopen(path.c_str(), "rb");
  if (file == nullptr) return "<missing>";
  std::string bytes;
  char buffer[256];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  fclose(file);
  return bytes;
}

TEST(FileSystemPosix, DeletingATreeKeepsWhatItsLinksPointAt) {
  test::FakePrefix prefix;
  std::string outside = prefix.DriveD() + "/precious";
  test::MakeHostFolders(outside);
  test::MakeHostFile(outside + "/keep.txt", "keep");
  test::MakeHostFolders(prefix.DriveC() + "/tree/sub");
  test::MakeHostFile(prefix.DriveC() + "/tree/sub/go.txt", "go");
  // The link sits inside the tree but leads to a folder on another drive. A delete that followed
  // it would remove keep.txt, so the link itself has to be removed instead.
  ASSERT_EQ(symlink(outside.c_str(), (prefix.DriveC() + "/tree/sub/link").c_str()), 0);
  EXPECT_EQ(FolderDeleteTree("C:\\tree"), 1);
  EXPECT_EQ(FolderExists("C:\\tree"), 0);
  EXPECT_EQ(ReadHost(outside + "/keep.txt"), "keep");
}

TEST(FileSystemPosix, FilesWithoutWritePermissionAreReadOnly) {
  test::FakePrefix prefix;
  std::string host = prefix.DriveC() + "/locked.txt";
  test::MakeHostFile(host, "kept");
  ASSERT_EQ(chmod(host.c_str(), 0444), 0);
  EXPECT_EQ(FileCreate("C:\\locked.txt"), kNoFile);
  EXPECT_EQ(FileOpenWrite("C:\\locked.txt"), kNoFile);
  EXPECT_EQ(FileOpenAlways("C:\\locked.txt"), kNoFile);
  FileHandle file = FileOpenRead("C:\\locked.txt");
  EXPECT_NE(file, kNoFile);
  FileClose(file);
  // On posix, unlinking depends on the permissions of the folder, not of the file. The refusal
  // must therefore come from FileDelete looking at the file, as Windows does for read-only files.
  EXPECT_EQ(FileDelete("C:\\locked.txt"), 0);
  EXPECT_EQ(ReadHost(host), "kept");
  ASSERT_EQ(chmod(host.c_str(), 0644), 0);
  EXPECT_EQ(FileDelete("C:\\locked.txt"), 1);
}

// Fixture that maps drive S: to a fresh folder on a second file system, where a plain rename from
// drive C: cannot work.
class OtherFileSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    struct stat tmp, shm;
    // The stat calls come first, so the device numbers are compared only once both structures are
    // filled. Equal st_dev values mean one file system, which would not exercise the copying path.
    if (stat(prefix_.Root().c_str(), &tmp) != 0 || stat("/dev/shm", &shm) != 0 ||
        tmp.st_dev == shm.st_dev || access("/dev/shm", W_OK) != 0) {
      GTEST_SKIP() << "no second file system to move to";
    }
    // mkdtemp writes the generated name over the X characters, so the pattern must be a writable
    // array.
    char pattern[] = "/dev/shm/cg_move_XXXXXX";
    other_ = mkdtemp(pattern);
    prefix_.Link('s', other_);
  }
  void TearDown() override {
    // other_ is empty when SetUp skipped, or when a test has removed the folder itself.
    if (!other_.empty()) test::RemoveHostTree(other_);
  }
  test::FakePrefix prefix_;
  std::string other_;
};

TEST_F(OtherFileSystem, MoveCopiesKeepsTheTimeAndRemovesTheSource) {
  test::MakeHostFile(prefix_.DriveC() + "/a.txt", "moved bytes");
  // The second element is the modification time. This value lies in 2001, so a copy that merely
  // got the current time would fail the check below.
  struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (prefix_.DriveC() + "/a.txt").c_str(), times, 0), 0);
  ASSERT_EQ(FileMove("C:\\a.txt", "S:\\b.txt", 0), 1);
  EXPECT_EQ(ReadHost(other_ + "/b.txt"), "moved bytes");
  EXPECT_EQ(FileExists("C:\\a.txt"), 0);
  struct stat info;
  ASSERT_EQ(stat((other_ + "/b.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mtim.tv_sec, 1000000000);
}

TEST_F(OtherFileSystem, ReplacingMoveAcrossFileSystems) {
  test::MakeHostFile(prefix_.DriveC() + "/new.txt", "new");
  test::MakeHostFile(other_ + "/old.txt", "old");
  EXPECT_EQ(FileMove("C:\\new.txt", "S:\\old.txt", 0), 0);
  EXPECT_EQ(ReadHost(other_ + "/old.txt"), "old");
  ASSERT_EQ(FileMove("C:\\new.txt", "S:\\old.txt", 1), 1);
  EXPECT_EQ(ReadHost(other_ + "/old.txt"), "new");
  EXPECT_EQ(FileExists("C:\\new.txt"), 0);
  // No staging copy is left beside the target.
  EXPECT_EQ(rmdir(other_.c_str()), -1);
  // rmdir accepts only an empty folder. Success right after this unlink proves that old.txt was
  // the sole entry.
  ASSERT_EQ(unlink((other_ + "/old.txt").c_str()), 0);
  EXPECT_EQ(rmdir(other_.c_str()), 0);
  other_.clear();
}

}  // namespace
}  // namespace cg
