// The lean file access behaves the same on both systems: this file is built
// natively (fake prefix) and for Windows (run under Wine).
#include <gtest/gtest.h>

#include <string>

#include "platform/file_io.h"
#include "tests/support/scratch_folder.h"

namespace cg {
namespace {

using test::ScratchFolder;

// Checks the contract of the handle-based file calls: what opening does to missing and existing
// files, how reads, writes and seeks move the position, and which values report failure.
// OpenFunction lets open calls that share one signature run from a table or a list. The tests keep
// their files in a ScratchFolder and judge written contents by reading them back through it after
// FileClose, not through the open handle. Handles are compared with kNoFile before use, because a
// failed open yields that value.
typedef FileHandle (*OpenFunction)(const char*);

struct OpenCase {
  const char* name;
  OpenFunction open;
  bool opensMissing;         // creates the file when it does not exist
  bool opensExisting;        // opens a file that exists
  const char* afterOpening;  // contents of an existing "hello" file after open
};

// The two flags and the contents must agree: Create empties an existing file, so its last column
// is "", while CreateNew refuses an existing file, so "hello" has to survive the failed call.
const OpenCase kOpenCases[] = {
    {"OpenRead", FileOpenRead, false, true, "hello"},
    {"OpenWrite", FileOpenWrite, false, true, "hello"},
    {"OpenAlways", FileOpenAlways, true, true, "hello"},
    {"Create", FileCreate, true, true, ""},
    {"CreateNew", FileCreateNew, true, false, "hello"},
};

TEST(FileIo, OpenModesOnMissingAndExistingFiles) {
  for (const OpenCase& c : kOpenCases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    std::string missing = folder.Child("missing.bin");
    FileHandle file = c.open(missing.c_str());
    EXPECT_EQ(file != kNoFile, c.opensMissing);
    if (file != kNoFile) {
      EXPECT_EQ(FileLength(file), 0u);
      FileClose(file);
      EXPECT_EQ(folder.Read("missing.bin"), "");
    } else {
      // Read tells an empty file ("") from an absent one ("<missing>"), so this shows that a
      // refused open leaves no empty file behind.
      EXPECT_EQ(folder.Read("missing.bin"), "<missing>");
    }

    ASSERT_TRUE(folder.Write("hello.txt", "hello"));
    file = c.open(folder.Child("hello.txt").c_str());
    EXPECT_EQ(file != kNoFile, c.opensExisting);
    if (file != kNoFile) {
      EXPECT_EQ(FileTell(file), 0u);
      EXPECT_EQ(FileLength(file), std::string(c.afterOpening).size());
      FileClose(file);
    }
    // Runs after a refused open too. For CreateNew this is the one check that the existing file
    // was left alone.
    EXPECT_EQ(folder.Read("hello.txt"), c.afterOpening);
  }
}

TEST(FileIo, WritableOpensWriteAtOffsetZeroWithoutTruncating) {
  const OpenFunction writers[] = {FileOpenWrite, FileOpenAlways};
  for (OpenFunction open : writers) {
    ScratchFolder folder;
    ASSERT_TRUE(folder.Write("a.txt", "hello"));
    FileHandle file = open(folder.Child("a.txt").c_str());
    ASSERT_NE(file, kNoFile);
    // FileWrite returns 0 for success, not a byte count, unlike FileRead, which returns the number
    // of bytes read.
    EXPECT_EQ(FileWrite(file, "J", 1), 0);
    FileClose(file);
    EXPECT_EQ(folder.Read("a.txt"), "Jello");
  }
}

TEST(FileIo, ReadOnlyHandleRefusesWrites) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.Write("a.txt", "abc"));
  FileHandle file = FileOpenRead(folder.Child("a.txt").c_str());
  ASSERT_NE(file, kNoFile);
  EXPECT_EQ(FileWrite(file, "x", 1), -1);
  FileClose(file);
  EXPECT_EQ(folder.Read("a.txt"), "abc");
}

TEST(FileIo, ReadSeekTellAndEnd) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.Write("a.bin", "0123456789"));
  FileHandle file = FileOpenRead(folder.Child("a.bin").c_str());
  ASSERT_NE(file, kNoFile);
  char buffer[16] = {};
  EXPECT_EQ(FileRead(file, buffer, 4), 4);
  EXPECT_EQ(std::string(buffer, 4), "0123");
  EXPECT_EQ(FileTell(file), 4u);
  // From offset 7 of 10 bytes just 3 remain, so the next read asks for 16 and gets 3. The read
  // after it returns 0, which means the end and not an error.
  EXPECT_EQ(FileSeek(file, 7), 0);
  EXPECT_EQ(FileRead(file, buffer, 16), 3);  // short read at the end
  EXPECT_EQ(std::string(buffer, 3), "789");
  EXPECT_EQ(FileRead(file, buffer, 16), 0);  // nothing more
  EXPECT_EQ(FileSeekEnd(file), 10u);
  EXPECT_EQ(FileTell(file), 10u);
  EXPECT_EQ(FileLength(file), 10u);
  EXPECT_EQ(FileSeek(file, 0), 0);
  EXPECT_EQ(FileRead(file, buffer, 1), 1);
  EXPECT_EQ(buffer[0], '0');
  FileClose(file);
}

TEST(FileIo, WritingPastTheEndGrowsTheFile) {
  ScratchFolder folder;
  FileHandle file = FileCreate(folder.Child("grow.bin").c_str());
  ASSERT_NE(file, kNoFile);
  // 70000 does not fit in 16 bits (it would wrap to 4464), so a length or count cut to that width
  // would show here.
  std::string big(70000, 'x');
  EXPECT_EQ(FileWrite(file, big.data(), (uint32_t)big.size()), 0);
  EXPECT_EQ(FileLength(file), 70000u);
  EXPECT_EQ(FileSeekEnd(file), 70000u);
  EXPECT_EQ(FileWrite(file, "END", 3), 0);
  FileClose(file);
  EXPECT_EQ(folder.Read("grow.bin"), big + "END");
}

TEST(FileIo, FailuresAreReportedAsValues) {
  ScratchFolder folder;
  EXPECT_EQ(FileOpenRead(""), kNoFile);
  EXPECT_EQ(FileCreate(""), kNoFile);
  // A folder is not a file.
  EXPECT_EQ(FileOpenRead(folder.Path().c_str()), kNoFile);
  EXPECT_EQ(FileCreate(folder.Path().c_str()), kNoFile);
  // A file in a folder that does not exist cannot be created.
  EXPECT_EQ(FileCreate(folder.Child("no\\such\\file.txt").c_str()), kNoFile);
  char buffer[4];
  EXPECT_EQ(FileRead(kNoFile, buffer, 4), -1);
  EXPECT_EQ(FileWrite(kNoFile, buffer, 4), -1);
  EXPECT_EQ(FileSeek(kNoFile, 0), -1);
  // These three return unsigned values and 0 is a valid position or length, so failure is the
  // largest 32-bit value instead of -1.
  EXPECT_EQ(FileSeekEnd(kNoFile), 0xFFFFFFFFu);
  EXPECT_EQ(FileTell(kNoFile), 0xFFFFFFFFu);
  EXPECT_EQ(FileLength(kNoFile), 0xFFFFFFFFu);
  FileClose(kNoFile);  // harmless
}

}  // namespace
}  // namespace cg
