// The existing-file information read from real files under Wine (size,
// local last-write time, version resource) and the newer test of a package
// block against them.
#include "runtime/install/existing_file.h"

#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"
#include "tests/support/win32/text_files.h"

namespace cg {
namespace {

using test::ReadTextFile;
using test::ScratchFolder;
using test::TestProgramFolder;
using test::WriteTextFile;

// Sets the file's last-write time from a local time.
bool SetLocalWriteTime(const std::string& path, WORD year, WORD month, WORD day, WORD hour,
                       WORD minute, WORD second) {
  SYSTEMTIME local = {};
  local.wYear = year;
  local.wMonth = month;
  local.wDay = day;
  local.wHour = hour;
  local.wMinute = minute;
  local.wSecond = second;
  FILETIME localTime, utc;
  // The system keeps file times in UTC, so the local time is converted before it is set.
  if (!SystemTimeToFileTime(&local, &localTime) || !LocalFileTimeToFileTime(&localTime, &utc))
    return false;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = SetFileTime(file, nullptr, nullptr, &utc) != 0;
  CloseHandle(file);
  return ok;
}

// Packs a date and time the DOS way, the date in the high word and the time in the low word. For
// 2024-03-15 10:30:20 the date is 44 << 9 | 3 << 5 | 15 = 0x586F and the time is 10 << 11 | 30 <<
// 5 | 10 = 0x53CA, which gives 0x586F53CA. The year must lie from 1980 to 2107, as it has seven
// bits.
uint32_t DosDateTime(int year, int month, int day, int hour, int minute, int second) {
  uint32_t date = static_cast<uint32_t>(((year - 1980) << 9) | (month << 5) | day);
  // Seconds are stored in steps of two, so an odd second is rounded down; the cases use even ones
  // to compare exactly.
  uint32_t time = static_cast<uint32_t>((hour << 11) | (minute << 5) | (second / 2));
  return (date << 16) | time;
}

// Gives each test a library with a version resource and a plain text file without one, both with
// the same last-write time, so that a case can vary the version and the time separately.
class ExistingFileTest : public ::testing::Test {
 protected:
  ScratchFolder folder_{"cg existing"};
  std::string server_ = folder_.Child("server.dll");
  std::string text_ = folder_.Child("읽어보기.txt");

  void SetUp() override {
    ASSERT_TRUE(CopyFileA((TestProgramFolder() + "\\install_test_server.dll").c_str(),
                          server_.c_str(), FALSE));
    ASSERT_TRUE(WriteTextFile(text_, std::string(1234, 'x')));
    // The stamps come last, because writing the text sets the current time and the copied library
    // brings the time of its source.
    ASSERT_TRUE(SetLocalWriteTime(text_, 2024, 3, 15, 10, 30, 20));
    ASSERT_TRUE(SetLocalWriteTime(server_, 2024, 3, 15, 10, 30, 20));
  }
};

TEST_F(ExistingFileTest, MissingFileAndWildCardsAreNothing) {
  ExistingFile file;
  // Both patterns below match a file that SetUp made, so a plain search would find one; the answer
  // must still be 0.
  EXPECT_EQ(0, ReadExistingFile(folder_.Child("없음.txt").c_str(), &file));
  EXPECT_EQ(0, ReadExistingFile(folder_.Child("*.txt").c_str(), &file));
  EXPECT_EQ(0, ReadExistingFile(folder_.Child("server.dl?").c_str(), &file));
  EXPECT_EQ(0, ReadExistingFile("", &file));
}

// A folder counts as existing, unlike in the wild card cases, but it carries no version.
TEST_F(ExistingFileTest, FolderOfThatNameExists) {
  std::string sub = folder_.Child("bin");
  ASSERT_TRUE(CreateDirectoryA(sub.c_str(), nullptr));
  ExistingFile file;
  EXPECT_EQ(1, ReadExistingFile(sub.c_str(), &file));
  EXPECT_EQ(kNoVersion, file.version.high);
}

TEST_F(ExistingFileTest, SizeLocalTimeAndNoVersionOfPlainFile) {
  ExistingFile file;
  ASSERT_EQ(1, ReadExistingFile(text_.c_str(), &file));
  EXPECT_EQ(1234u, file.size);
  // These are the local values given to SetUp, so the time must have been converted back from UTC.
  EXPECT_EQ(2024, file.lastWrite.year);
  EXPECT_EQ(3, file.lastWrite.month);
  EXPECT_EQ(15, file.lastWrite.day);
  EXPECT_EQ(10, file.lastWrite.hour);
  EXPECT_EQ(30, file.lastWrite.minute);
  EXPECT_EQ(20, file.lastWrite.second);
  EXPECT_EQ(kNoVersion, file.version.high);
  EXPECT_EQ(kNoVersion, file.version.low);
}

TEST_F(ExistingFileTest, VersionOfLibraryWithVersionResource) {
  ExistingFile file;
  ASSERT_EQ(1, ReadExistingFile(server_.c_str(), &file));
  EXPECT_EQ(0x00030001u, file.version.high);
  EXPECT_EQ(0x00040001u, file.version.low);
}

struct AgeCase {
  const char* name;
  bool versioned;  // against the server (3.1.4.1) or the plain text file
  // Version of the package file; kNoVersion in both halves means that it has none.
  uint32_t high, low;
  uint32_t dosDateTime;
  // The age of the package file as seen from the existing one: kNewer means that the package holds
  // the newer file.
  FileAge expected;
};

// Both files stamped 2024-03-15 10:30:20 local time.
const AgeCase kAgeCases[] = {
    {"higher version, older time", true, 0x00030002u, 0, DosDateTime(2000, 1, 1, 0, 0, 0),
     FileAge::kNewer},
    {"higher low word", true, 0x00030001u, 0x00040002u, DosDateTime(2000, 1, 1, 0, 0, 0),
     FileAge::kNewer},
    {"lower version, later time", true, 0x00030001u, 0x00040000u, DosDateTime(2030, 1, 1, 0, 0, 0),
     FileAge::kOlder},
    {"equal version, later time", true, 0x00030001u, 0x00040001u,
     DosDateTime(2024, 3, 15, 10, 30, 22), FileAge::kNewer},
    {"equal version, equal time", true, 0x00030001u, 0x00040001u,
     DosDateTime(2024, 3, 15, 10, 30, 20), FileAge::kSame},
    {"new file without version, later time", true, kNoVersion, kNoVersion,
     DosDateTime(2024, 3, 15, 10, 31, 0), FileAge::kNewer},
    {"new file without version, earlier time", true, kNoVersion, kNoVersion,
     DosDateTime(2024, 3, 15, 10, 30, 0), FileAge::kOlder},
    {"versioned new file over plain file: time decides", false, 0x00090000u, 0,
     DosDateTime(2024, 3, 15, 10, 30, 18), FileAge::kOlder},
    {"neither versioned, equal time", false, kNoVersion, kNoVersion,
     DosDateTime(2024, 3, 15, 10, 30, 20), FileAge::kSame},
};

TEST_F(ExistingFileTest, PackageFileAgeAgainstRealFiles) {
  for (const AgeCase& c : kAgeCases) {
    SCOPED_TRACE(c.name);
    ExistingFile file;
    ASSERT_EQ(1, ReadExistingFile((c.versioned ? server_ : text_).c_str(), &file));
    // The block is zeroed, so fields that the case does not set hold no chance values.
    BlockInfo block = {};
    block.versionHigh = c.high;
    block.versionLow = c.low;
    block.dosDateTime = c.dosDateTime;
    EXPECT_EQ(c.expected, PackageFileAge(block, file));
  }
}

}  // namespace
}  // namespace cg
