// The removal services under the uninstall worker and the rollback, on real
// files and folders: entries in the order they are undone, the handled-files
// list, checked deletion and removal, deletion at the next restart.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/uninstall/uninstall_run.h"
#include "settings/profile.h"
#include "tests/support/win32/pending_renames.h"
#include "tests/support/win32/uninstall_fixture.h"

namespace cg::test {
namespace {

// Runs the removal services on real files in a scratch folder and checks what they return and what
// is left on disk. Fixture and services share the global uninstallRun: it is zeroed before each
// test and given a fresh handled-files list, so no test sees names or flags from another. The list
// test builds a record with RecordBuilder, flushes it and reads it back through a RecordCursor.
// The others call a service directly, choosing its branch through uninstallRun where it depends on
// the Windows family.
class RemovalServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZeroMemory(&uninstallRun, sizeof uninstallRun);
    handledPath_ = temp_.Child("handled.lst");
    uninstallRun.handled = FileCreate(handledPath_.c_str());
    ASSERT_NE(kNoFile, uninstallRun.handled);
  }
  // The list lies inside temp_, which is destroyed after TearDown, so its handle is closed first;
  // an open file could keep the folder from being removed.
  void TearDown() override { FileClose(uninstallRun.handled); }
  ScratchFolder temp_{"cg removal"};
  std::string handledPath_;
};

// Folders are recorded parent first but must be removed child first, because a folder can only go
// once it is empty. Source files keep the order in which they were added.
TEST_F(RemovalServicesTest, ListsComeBackLastFirstAndSourceFilesInOrder) {
  RecordBuilder builder(temp_.Path());
  for (const char* folder : {"C:\\App", "C:\\App\\Bin", "C:\\App\\Bin\\Deep"})
    builder.Add(UninstallList::kFolder, folder);
  builder.Add(UninstallList::kIniKey, "C:\\a.ini,S,K");
  builder.AddSource("C:\\App\\one.exe");
  builder.AddSource("C:\\App\\two.dll", true);
  // The cursor opens the record by its path, so entries still held back have to reach the file
  // first.
  FlushUninstallRecord(builder.Record());

  RecordCursor cursor;
  cursor.recordPath = builder.Record()->recordPath;
  cursor.sourceList = builder.Record()->sourceList;
  // The cursor borrows the record's own handle, whose position is wherever the writing left it.
  // Without the seek the first NextSourceFile would not start at one.exe.
  FileSeek(cursor.sourceList, 0);
  ReadRecordCounts(&cursor);
  // Three folders, one ini key and two source files: the total covers both the record and the
  // separate source list.
  EXPECT_EQ(6, TotalEntries(cursor.counts));

  std::vector<std::string> folders;
  char entry[kThreeFieldEntrySize];
  while (NextUninstallEntry(&cursor, UninstallList::kFolder, entry)) folders.push_back(entry);
  EXPECT_EQ((std::vector<std::string>{"C:\\App\\Bin\\Deep", "C:\\App\\Bin", "C:\\App"}), folders);
  ASSERT_EQ(1, NextUninstallEntry(&cursor, UninstallList::kIniKey, entry));
  EXPECT_STREQ("C:\\a.ini,S,K", entry);
  // A list that never had an entry answers 0, just like one that has been read to its end.
  EXPECT_EQ(0, NextUninstallEntry(&cursor, UninstallList::kShortcut, entry));

  SourceFileEntry source;
  ASSERT_EQ(1, NextSourceFile(&cursor, &source));
  EXPECT_STREQ("C:\\App\\one.exe", source.path);
  EXPECT_EQ(0, source.replacedExisting);
  ASSERT_EQ(1, NextSourceFile(&cursor, &source));
  EXPECT_STREQ("C:\\App\\two.dll", source.path);
  EXPECT_EQ(1, source.replacedExisting);
  EXPECT_EQ(0, NextSourceFile(&cursor, &source));
}

// The result is 1 for a path not yet listed and 0 for a repeat. The last case begins with a path
// already listed, so the comparison must cover the whole name and not just a prefix.
TEST_F(RemovalServicesTest, HandledFilesAreDealtWithOnceWhateverTheirCase) {
  EXPECT_EQ(1, AddHandledFile("C:\\App\\Lib.dll"));
  EXPECT_EQ(1, AddHandledFile("C:\\App\\Other.dll"));
  EXPECT_EQ(0, AddHandledFile("c:\\app\\LIB.DLL"));
  EXPECT_EQ(0, AddHandledFile("C:\\App\\Other.dll"));
  EXPECT_EQ(1, AddHandledFile("C:\\App\\Lib.dll.bak"));
}

TEST_F(RemovalServicesTest, CheckedDeletion) {
  const struct {
    const char* label;
    DWORD attributes;
    bool inUse;
    bool create;
    int result;
    bool gone;
  } cases[] = {
      {"missing counts as deleted", 0, false, false, 1, true},
      {"plain", FILE_ATTRIBUTE_NORMAL, false, true, 1, true},
      {"read-only and hidden", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN, false, true, 1,
       true},
      {"in use keeps its marks", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN, true, true, 0,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string path = temp_.Child("지울 화일.dat");
    HANDLE open = INVALID_HANDLE_VALUE;
    if (c.create) {
      WriteTextFile(path, "x");
      // The handle does not share deletion, so the file cannot be deleted while it is open.
      if (c.inUse)
        open = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                           nullptr);
      SetFileAttributesA(path.c_str(), c.attributes);
    }
    EXPECT_EQ(c.result, DeleteFileChecked(path.c_str()));
    EXPECT_EQ(c.gone, !PathExists(path));
    // Windows refuses to delete a read-only file until the mark is cleared, so a deletion that
    // then fails must put the marks back. Only these two bits are compared, as the file system may
    // set others, such as archive.
    const DWORD kMarks = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;
    if (!c.gone) EXPECT_EQ(c.attributes & kMarks, GetFileAttributesA(path.c_str()) & kMarks);
    if (open != INVALID_HANDLE_VALUE) CloseHandle(open);
    // The cases share one path. A read-only leftover would resist both this deletion and the next
    // case's WriteTextFile; where the file is already gone, both calls simply fail.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(path.c_str());
  }
}

// A result of 0 is expected just for the folder that still has contents. Blank, relative and
// missing paths, and a path that names a file, count as nothing to remove and give 1.
TEST_F(RemovalServicesTest, CheckedFolderRemoval) {
  std::string empty = temp_.Child("빈 폴더");
  std::string full = temp_.Child("full");
  std::string file = temp_.Child("a file");
  CreateDirectoryA(empty.c_str(), nullptr);
  CreateDirectoryA(full.c_str(), nullptr);
  WriteTextFile(full + "\\kept.txt", "k");
  WriteTextFile(file, "f");
  const struct {
    const char* label;
    std::string path;
    int result;
    bool existsAfter;
  } cases[] = {
      {"blank", "  ", 1, false},
      {"relative", "full", 1, false},
      {"missing", temp_.Child("absent"), 1, false},
      {"a file is no folder to remove", file, 1, true},
      {"empty", empty, 1, false},
      {"not empty", full, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.result, RemoveFolderChecked(c.path.c_str()));
    // The blank and the relative path name nothing under temp_, so their existence is not checked
    // here; that the real "full" folder survived is checked after the loop.
    if (c.path != "  " && c.path != "full") EXPECT_EQ(c.existsAfter, PathExists(c.path));
  }
  EXPECT_TRUE(PathExists(full + "\\kept.txt"));
  // The process no longer holds any of these folders.
  char current[MAX_PATH] = "";
  char windows[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof current, current);
  GetWindowsDirectoryA(windows, sizeof windows);
  // A folder that is some process's current directory cannot be removed, so the current directory
  // has to be moved out of the way, here to the Windows folder.
  EXPECT_EQ(0, lstrcmpiA(current, windows));
}

TEST_F(RemovalServicesTest, DeleteAtRestartOnTheNtFamilyIsAPendingDelete) {
  PendingRenames pending;
  std::string path = temp_.Child("in use.dll");
  WriteTextFile(path, "x");
  uninstallRun.ntFamily = 1;
  DeleteAtRestart(path.c_str());
  EXPECT_TRUE(pending.HasPair("\\??\\" + path, ""));
  EXPECT_EQ(1, uninstallRun.restartNeeded);
  EXPECT_TRUE(PathExists(path));
}

// Both lines have the same key, NUL, so an ordinary profile write would replace the first with the
// second. The test therefore looks for both in the raw text.
TEST_F(RemovalServicesTest, DeleteAtRestartOnWindows9xWritesOneNulLineEach) {
  std::string first = temp_.Child("first long name.dll");
  std::string second = temp_.Child("second.hlp");
  WriteTextFile(first, "1");
  WriteTextFile(second, "2");
  std::string wininit = temp_.Child("WININIT.INI");
  uninstallRun.ntFamily = 0;
  // The service takes the file's path from uninstallRun, which keeps this test inside the scratch
  // folder.
  lstrcpyA(uninstallRun.wininit, wininit.c_str());

  DeleteAtRestart(temp_.Child("absent.dll").c_str());
  EXPECT_EQ(0, uninstallRun.restartNeeded) << "a missing file has no short name to write";
  DeleteAtRestart(first.c_str());
  DeleteAtRestart(second.c_str());
  EXPECT_EQ(1, uninstallRun.restartNeeded);
  std::string text = ReadTextFile(wininit);
  char shortFirst[MAX_PATH] = "", shortSecond[MAX_PATH] = "";
  // Windows 9x handles this file before long names are available, so the entries must hold the
  // short forms.
  GetShortPathNameA(first.c_str(), shortFirst, MAX_PATH);
  GetShortPathNameA(second.c_str(), shortSecond, MAX_PATH);
  EXPECT_NE(std::string::npos, text.find(std::string("NUL=") + shortFirst)) << text;
  EXPECT_NE(std::string::npos, text.find(std::string("NUL=") + shortSecond)) << text;
  EXPECT_EQ(std::string::npos, text.find("***")) << text;
  FlushStore(wininit.c_str());
}

TEST_F(RemovalServicesTest, HelpFilesTakeTheirIndexFilesAlong) {
  // Guide.HLP is never created: the side files are found from the name alone.
  std::string help = temp_.Child("Guide.HLP");
  for (const char* extension : {".GID", ".FTS", ".CNT"})
    WriteTextFile(temp_.Child(std::string("Guide") + extension), "i");
  DeleteHelpSideFiles(help.c_str());
  EXPECT_FALSE(PathExists(temp_.Child("Guide.GID")));
  EXPECT_FALSE(PathExists(temp_.Child("Guide.FTS")));
  EXPECT_TRUE(PathExists(temp_.Child("Guide.CNT")));
  std::string other = temp_.Child("Guide.txt");
  // The index file is put back so that only the extension of the argument differs: for a .txt name
  // it must survive.
  WriteTextFile(temp_.Child("Guide.GID"), "i");
  DeleteHelpSideFiles(other.c_str());
  EXPECT_TRUE(PathExists(temp_.Child("Guide.GID")));
}

}  // namespace
}  // namespace cg::test
