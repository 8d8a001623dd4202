// Temporary names and the temporary folder on both systems.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/file_system.h"
#include "platform/folder_list.h"
#include "platform/path_rules.h"
#include "platform/temp_files.h"
#include "tests/support/scratch_folder.h"

namespace cg {
namespace {

using test::ScopedVariable;
using test::ScratchFolder;

// Checks TempFileName, which creates an empty file in a given folder and hands back its path, and
// TempFolder, which chooses the folder for such files. The first tests look at the form of the
// names, their uniqueness and the refusals, which must leave no file behind. The others set TEMP
// and TMP and follow the choice from one to the next, down to the Windows folder.
TEST(TempFiles, UniqueEmptyFilesWithThePrefix) {
  ScratchFolder folder;
  std::set<std::string> names;
  for (int i = 0; i < 40; ++i) {
    char path[kPathSize];
    // Only three characters of the prefix are used: the 'x' of "_cgx" would fail the hex digit
    // check below.
    ASSERT_EQ(TempFileName(folder.Path().c_str(), "_cgx", path, sizeof path), 1);
    std::string name = FileNamePart(path);
    // "_cg", one to four hex digits, ".tmp".
    EXPECT_EQ(name.substr(0, 3), "_cg") << name;
    EXPECT_EQ(std::string(ExtensionPart(path)), ".tmp");
    // The 7 is "_cg" plus ".tmp": "_cg1A2B.tmp" has 11 characters, which leaves 4 digits.
    std::string digits = name.substr(3, name.size() - 7);
    EXPECT_GE(digits.size(), 1u);
    EXPECT_LE(digits.size(), 4u);
    EXPECT_EQ(digits.find_first_not_of("0123456789ABCDEFabcdef"), std::string::npos) << name;
    // FileNamePart points into path, so the difference is the length up to the name; one less
    // drops the backslash.
    std::string folderPart(path, FileNamePart(path) - path - 1);
    EXPECT_EQ(CompareNoCase(folderPart.c_str(), folder.Path().c_str()), 0) << path;
    EXPECT_EQ(folder.Read(name), "");  // created, empty
    // The earlier files are still in the folder, so each new name has to differ from all of them.
    EXPECT_TRUE(names.insert(name).second) << "repeated " << name;
  }
}

TEST(TempFiles, NamesAreRefusedWithoutAFolderOrRoom) {
  ScratchFolder folder;
  char path[kPathSize];
  EXPECT_EQ(TempFileName(folder.Child("missing").c_str(), "_cg", path, sizeof path), 0);
  EXPECT_EQ(TempFileName("", "_cg", path, sizeof path), 0);
  // A name that does not fit leaves no file behind.
  char small[8];
  EXPECT_EQ(TempFileName(folder.Path().c_str(), "_cg", small, sizeof small), 0);
  EXPECT_STREQ(small, "");
  // An empty listing shows that the refused call did not leave a file whose name the caller never
  // learned.
  FolderListing listing = FolderListOpen(folder.Path().c_str());
  ASSERT_NE(listing, kNoListing);
  FolderEntry entry;
  EXPECT_EQ(FolderListNext(listing, &entry), 0) << "left behind: " << entry.name;
  FolderListClose(listing);
}

// The system's service takes a folder of at most 246 characters; the
// names in it then fit a path buffer.
TEST(TempFiles, FolderLongerThanTheSystemTakesGetsNoName) {
  ScratchFolder scratch;
  std::string folder = scratch.Path();
  while (folder.size() < kTempNameFolderLimit) {
    // Each level takes up to 60 characters, the last just what is left: at 186 of 246 it is a
    // backslash and 59 letters, which lands exactly on the limit.
    folder +=
        "\\" + std::string(std::min<size_t>(60, kTempNameFolderLimit - folder.size() - 1), 'd');
    ASSERT_TRUE(FolderCreate(folder.c_str())) << folder;
  }
  ASSERT_EQ(kTempNameFolderLimit, folder.size());
  char path[kPathSize];
  ASSERT_EQ(TempFileName(folder.c_str(), "_cg", path, sizeof path), 1);
  EXPECT_LT(std::string(path).size(), kPathSize);
  FileDelete(path);
  // One character over the limit. The folder itself can still be created; only a name in it is
  // refused.
  std::string longer = folder + "e";
  ASSERT_TRUE(FolderCreate(longer.c_str()));
  EXPECT_EQ(TempFileName(longer.c_str(), "_cg", path, sizeof path), 0);
  EXPECT_STREQ(path, "");
  FolderListing listing = FolderListOpen(longer.c_str());
  ASSERT_NE(listing, kNoListing);
  FolderEntry entry;
  EXPECT_EQ(FolderListNext(listing, &entry), 0) << "left behind: " << entry.name;
  FolderListClose(listing);
}

TEST(TempFiles, TempFolderTriesTempThenTmp) {
  ScratchFolder folder;
  std::string temp = folder.Child("temp");
  std::string tmp = folder.Child("tmp");
  // Only tmp is made here. TempFolder has to create temp itself when the first case picks it.
  ASSERT_TRUE(FolderCreate(tmp.c_str()));
  struct Case {
    const char* name;
    const char* tempValue;  // null: unset
    std::string expected;
  } cases[] = {
      {"TEMP wins", "temp", temp},
      {"blank TEMP is skipped", " \t", tmp},
      {"unset TEMP is skipped", nullptr, tmp},
      {"trailing backslashes go", "temp\\\\", temp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string tempValue = c.tempValue == nullptr ? "" : c.tempValue;
    // A blank value must reach TEMP as it is; put behind the folder's path it would no longer be
    // blank.
    if (c.tempValue != nullptr && tempValue.find_first_not_of(" \t") != std::string::npos) {
      tempValue = folder.Child(tempValue);
    }
    ScopedVariable setTemp("TEMP", c.tempValue == nullptr ? nullptr : tempValue.c_str());
    ScopedVariable setTmp("TMP", tmp.c_str());
    char out[kPathSize];
    ASSERT_EQ(TempFolder(out, sizeof out), 1);
    EXPECT_EQ(std::string(out), c.expected);
    EXPECT_EQ(FolderExists(out), 1);
  }
}

TEST(TempFiles, MissingTempFolderIsCreatedWithAllItsLevels) {
  ScratchFolder folder;
  std::string deep = folder.Child("t1\\t2\\t3");
  ScopedVariable setTemp("TEMP", deep.c_str());
  char out[kPathSize];
  ASSERT_EQ(TempFolder(out, sizeof out), 1);
  EXPECT_EQ(std::string(out), deep);
  EXPECT_EQ(FolderExists(deep.c_str()), 1);
}

TEST(TempFiles, UnusableTempFallsBackToTheWindowsFolder) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.Write("file", "x"));
  // A file where the folder should be cannot become the temporary folder.
  std::string blocked = folder.Child("file\\temp");
  ScopedVariable setTemp("TEMP", blocked.c_str());
  // With TMP unset, nothing stands between the unusable TEMP and the fallback.
  ScopedVariable setTmp("TMP", nullptr);
  char windows[kPathSize];
  char out[kPathSize];
  ASSERT_EQ(TempFolder(out, sizeof out), 1);
  if (WindowsFolder(windows, sizeof windows)) {
    EXPECT_STREQ(out, windows);
  } else {
    EXPECT_EQ(FolderExists(out), 1);  // posix without a C:\windows: /tmp
  }
  // The file in the way must survive the attempt to create a folder below it.
  EXPECT_EQ(FileExists(folder.Child("file").c_str()), 1);
}

}  // namespace
}  // namespace cg
