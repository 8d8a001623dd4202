// The uninstall record as the uninstaller reads it: numbered entries in the
// order they were noted, count keys beside them, and source file records.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/rules/source_file_list.h"
#include "runtime/uninstall/uninstall_record.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/win32/text_files.h"

namespace cg {
namespace {

// Checks what ends up on the disk, not just what the calls return. The fixture opens a record in a
// scratch folder; the tests add entries, flush, then read the INI profile back through ProfileText
// and the source file list as raw bytes. ProfileText answers "<missing>" for a key that is not
// there, so an absent count can be told from an empty one. The lifetime tests do without the
// fixture, because opening and closing the record is what they test.
std::string ProfileText(const char* path, const char* section, const char* key) {
  char text[1024];
  GetPrivateProfileStringA(section, key, "<missing>", text, sizeof text, path);
  return text;
}

class UninstallRecordTest : public ::testing::Test {
 protected:
  // The record lives in the scratch folder, and TearDown closes it before the members are
  // destroyed, so the folder outlives the open record.
  void SetUp() override { ASSERT_EQ(0, OpenUninstallRecord(&record, scratch.Path().c_str())); }
  void TearDown() override { CloseUninstallRecord(&record); }
  test::ScratchFolder scratch{"cgt"};
  UninstallRecord record;
};

TEST_F(UninstallRecordTest, ChangeLogEntriesArriveNumberedUnderTheirSections) {
  struct Noted {
    UninstallList list;
    const char* entry;
  };
  // The lists are mixed on purpose: folders stand in rows 1, 3 and 10, so their numbers must run
  // on across the entries of other lists. Entries with commas, one of them inside a value name,
  // must come back whole.
  const Noted noted[] = {
      {UninstallList::kFolder, "C:\\App"},
      {UninstallList::kShortcut, "C:\\Menu\\App.lnk"},
      {UninstallList::kFolder, "C:\\App\\Data"},
      {UninstallList::kRegistrySubKey, "2,SOFTWARE\\Maker"},
      {UninstallList::kRegistryValue, "2,SOFTWARE\\Maker,Name, with comma"},
      {UninstallList::kIniFile, "C:\\App\\app.ini,1"},
      {UninstallList::kIniKey, "C:\\App\\app.ini,Main,Key"},
      {UninstallList::kMiscFile, "C:\\App\\a.dll,0,1,1,0,0"},
      {UninstallList::kShellFolder, "C:\\Menu\\Maker"},
      {UninstallList::kFolder, "C:\\App\\설정"},
  };
  ChangeLog log = UninstallRecordLog(&record);
  for (const Noted& n : noted) NoteChange(log, n.list, n.entry);
  ASSERT_EQ(0, FlushUninstallRecord(&record));

  // Expected numbering: the position among the entries of the same list.
  for (size_t i = 0; i < sizeof noted / sizeof noted[0]; ++i) {
    int number = 0;
    // Counts the rows up to and including i that share its list. For "C:\\App\\Data" in the third
    // row, rows 1 and 3 match, so the entry is looked up under key "2" of its section.
    for (size_t j = 0; j <= i; ++j) number += noted[j].list == noted[i].list;
    SCOPED_TRACE(noted[i].entry);
    EXPECT_EQ(noted[i].entry, ProfileText(record.recordPath, UninstallSectionName(noted[i].list),
                                          std::to_string(number).c_str()));
  }
  const struct {
    UninstallList list;
    const char* count;
  } counts[] = {{UninstallList::kFolder, "3"},
                {UninstallList::kShortcut, "1"},
                {UninstallList::kRegistrySubKey, "1"},
                {UninstallList::kRegistryValue, "1"},
                {UninstallList::kIniFile, "1"},
                {UninstallList::kIniKey, "1"},
                {UninstallList::kMiscFile, "1"},
                {UninstallList::kShellFolder, "1"},
                {UninstallList::kSourceFile, "<missing>"}};
  // Each count key must equal the highest number in its section. No source file was noted, so that
  // list has no count key at all, not a "0".
  for (const auto& c : counts) {
    SCOPED_TRACE(UninstallCountKey(c.list));
    EXPECT_EQ(c.count, ProfileText(record.recordPath, UninstallSectionName(c.list),
                                   UninstallCountKey(c.list)));
  }
  // Three folders and one entry in each of seven other lists make 10, the number of rows noted.
  EXPECT_EQ(10, TotalEntries(record.counts));
}

TEST_F(UninstallRecordTest, AShellFolderIsListedOnceWhateverItsCase) {
  // Two shortcuts of one group note the group twice; the uninstaller should
  // meet it once. Other lists keep every entry, repeated or not.
  ChangeLog log = UninstallRecordLog(&record);
  // The third name repeats the first in another case and the fourth repeats the second exactly,
  // which leaves three. "Maker 2" begins with the same text as "Maker", so comparing only the
  // beginning would lose it.
  const char* noted[] = {"C:\\Menu\\Maker", "C:\\Menu\\Maker\\Tools", "c:\\menu\\MAKER",
                         "C:\\Menu\\Maker\\Tools", "C:\\Menu\\Maker 2"};
  for (const char* folder : noted) {
    NoteChange(log, UninstallList::kShellFolder, folder);
    NoteChange(log, UninstallList::kFolder, folder);
  }
  ASSERT_EQ(0, FlushUninstallRecord(&record));
  EXPECT_EQ("3", ProfileText(record.recordPath, "ShellFolder", "ShellFolderCount"));
  // The spelling noted first is the one kept; the later "c:\\menu\\MAKER" does not replace it.
  EXPECT_EQ("C:\\Menu\\Maker", ProfileText(record.recordPath, "ShellFolder", "1"));
  EXPECT_EQ("C:\\Menu\\Maker\\Tools", ProfileText(record.recordPath, "ShellFolder", "2"));
  EXPECT_EQ("C:\\Menu\\Maker 2", ProfileText(record.recordPath, "ShellFolder", "3"));
  EXPECT_EQ("<missing>", ProfileText(record.recordPath, "ShellFolder", "4"));
  EXPECT_EQ("5", ProfileText(record.recordPath, "Folder", "FolderCount"));
}

TEST_F(UninstallRecordTest, SourceFilesAreRecordsCountedInTheProfile) {
  // 3 + 300 = 303 characters, more than MAX_PATH (260).
  const std::string longPath = "C:\\" + std::string(300, 'x');
  EXPECT_EQ(0, AddSourceFile(&record, "C:\\App\\app.exe", 0));
  EXPECT_EQ(0, AddSourceFile(&record, "C:\\App\\old.dll", 1));
  // Cut to fit, the path would name another file: it is left out, uncounted.
  EXPECT_EQ(-1, AddSourceFile(&record, longPath.c_str(), 0));
  // The general entry call refuses the source file list, so it can be filled only through the
  // source file calls, and the count below stays at 2.
  EXPECT_EQ(-1, AddUninstallEntry(&record, UninstallList::kSourceFile, "C:\\bypass"));
  ASSERT_EQ(0, FlushUninstallRecord(&record));
  EXPECT_EQ("2", ProfileText(record.recordPath, "SourceFile", "SourceFileCount"));
  // The profile holds just the count of the source files; the paths themselves are in the separate
  // list file.
  EXPECT_EQ("<missing>", ProfileText(record.recordPath, "SourceFile", "1"));

  std::string bytes = test::ReadTextFile(record.sourceListPath);
  // Each record is a length byte followed by the text. "C:\\App\\app.exe" has 14 characters
  // (0x0e); the second path was added with 1, which puts a "*" behind it, and the length includes
  // that: 14 + 1 = 15 (0x0f). The literals are split because the C after \x0e would be read as
  // another hex digit.
  EXPECT_EQ(std::string("\x0e") + "C:\\App\\app.exe" + "\x0f" + "C:\\App\\old.dll*", bytes);
}

// Appended source files are counted in the profile at the flush, or with
// the next source file added: an installation of many files rewrites the
// profile once, not once per file.
TEST_F(UninstallRecordTest, AppendedSourceFilesAreCountedAtTheFlush) {
  EXPECT_EQ(0, AppendSourceFile(&record, "C:\\App\\a.exe", 0));
  EXPECT_EQ(0, AppendSourceFile(&record, "C:\\App\\b.dll", 1));
  // Both appends succeeded, but the profile has no count until the flush.
  EXPECT_EQ("<missing>", ProfileText(record.recordPath, "SourceFile", "SourceFileCount"));
  ASSERT_EQ(0, FlushUninstallRecord(&record));
  EXPECT_EQ("2", ProfileText(record.recordPath, "SourceFile", "SourceFileCount"));
  EXPECT_EQ(0, AppendSourceFile(&record, "C:\\App\\c.txt", 0));
  // No flush comes before the next check: adding d.txt writes the count itself and takes in c.txt,
  // which was only appended, so 2 becomes 4.
  EXPECT_EQ(0, AddSourceFile(&record, "C:\\App\\d.txt", 0));
  EXPECT_EQ("4", ProfileText(record.recordPath, "SourceFile", "SourceFileCount"));
  EXPECT_EQ(std::string("\x0c") + "C:\\App\\a.exe" + "\x0d" + "C:\\App\\b.dll*" + "\x0c" +
                "C:\\App\\c.txt" + "\x0c" + "C:\\App\\d.txt",
            test::ReadTextFile(record.sourceListPath));
}

TEST_F(UninstallRecordTest, SingleKeysLandInTheirSections) {
  EXPECT_EQ(0, WriteUninstallType(&record, 2));
  // The program and its arguments go to separate keys, so neither has to be split out of a command
  // line later.
  EXPECT_EQ(0, WriteUninstallSilentTool(&record, "C:\\App\\remove.exe", "/quiet /all"));
  EXPECT_EQ(0, WriteWizardStamp(&record, "Maker 설치"));
  ASSERT_EQ(0, FlushUninstallRecord(&record));
  EXPECT_EQ("2", ProfileText(record.recordPath, "General", "UninstallType"));
  EXPECT_EQ("C:\\App\\remove.exe", ProfileText(record.recordPath, "UninstallSilentTool", "Path"));
  EXPECT_EQ("/quiet /all", ProfileText(record.recordPath, "UninstallSilentTool", "Arg"));
  EXPECT_EQ("Maker 설치", ProfileText(record.recordPath, "Window", "WizardStamp"));
}

TEST_F(UninstallRecordTest, FailedEntryLeavesTheCountAndMarksTheRecord) {
  ASSERT_EQ(0, AddUninstallEntry(&record, UninstallList::kFolder, "C:\\App"));
  char kept[kTextSize];
  strcpy(kept, record.recordPath);
  // The folder "absent" does not exist, so writing the profile there fails without touching the
  // real one.
  std::string unreachable = scratch.Path() + "\\absent\\record.ini";
  strcpy(record.recordPath, unreachable.c_str());
  EXPECT_EQ(-1, AddUninstallEntry(&record, UninstallList::kFolder, "C:\\App\\Data"));
  // The count in memory must not move on a failed write; otherwise the numbering would have a gap
  // at 2.
  EXPECT_EQ(1, record.counts.remaining[static_cast<int>(UninstallList::kFolder)]);
  EXPECT_EQ(-1, FlushUninstallRecord(&record));
  // The real path goes back before the last check, which must read the profile with the one entry
  // that was written.
  strcpy(record.recordPath, kept);
  EXPECT_EQ("1", ProfileText(record.recordPath, "Folder", "FolderCount"));
}

TEST(UninstallRecordLifetime, CloseRemovesBothTemporaryFiles) {
  test::ScratchFolder scratch{"cgt"};
  UninstallRecord record;
  ASSERT_EQ(0, OpenUninstallRecord(&record, scratch.Path().c_str()));
  // Opening makes both files at once: the profile and the source file list.
  EXPECT_EQ(2u, test::FilesIn(scratch.Path()).size());
  // rfind with position 0 can match only at the start, so this tests that the path begins with the
  // folder and "_cg".
  for (const char* path : {record.recordPath, record.sourceListPath})
    EXPECT_EQ(0, std::string(path).rfind(scratch.Path() + "\\_cg", 0)) << path;
  CloseUninstallRecord(&record);
  EXPECT_TRUE(test::FilesIn(scratch.Path()).empty());
}

TEST(UninstallRecordLifetime, MissingTempFolderFailsWithNothingMade) {
  test::ScratchFolder scratch{"cgt"};
  UninstallRecord record;
  std::string missing = scratch.Path() + "\\absent";
  EXPECT_EQ(-1, OpenUninstallRecord(&record, missing.c_str()));
  // Looks in the parent of the missing folder: a failed open must not fall back to it.
  EXPECT_TRUE(test::FilesIn(scratch.Path()).empty());
}

}  // namespace
}  // namespace cg
