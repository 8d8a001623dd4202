/*
 * Runs single INI records through ParseIniRecord and InstallIniItem, then checks the value Windows
 * reads back from the file and the changes noted for the uninstaller. Each test goes through the
 * fixture's Install, which takes the folder words from values_ and notes into changes_. One
 * changes_ serves a whole test, so a test that checks the notes of several installs puts a new
 * ChangeList in before each. The last test writes to the real win.ini and deletes its own section
 * again.
 */
#include "runtime/system/ini_item.h"

#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "tests/win/runtime/system/change_list.h"

namespace cg {
namespace {

// The default "<missing>" tells an absent key from a present one without text, which reads as "".
// The Windows call drops one pair of quotes around a value, so quotes in the result were stored
// with a further pair around them.
std::string StoredText(const std::string& file, const char* section, const char* key) {
  char text[300];
  GetPrivateProfileStringA(section, key, "<missing>", text, sizeof text, file.c_str());
  return text;
}

// Every test works in a fresh folder below the temp folder, which is also
// the install folder of the folder words.
class IniItemTest : public testing::Test {
 protected:
  // The folder is deleted first because CreateDirectoryA fails on one left by an aborted run.
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    root_ = std::string(temp) + "cg_ini_items";
    FolderDeleteTree(root_.c_str());
    ASSERT_TRUE(CreateDirectoryA(root_.c_str(), NULL));
    strcpy(values_.installDir, root_.c_str());
  }
  void TearDown() override {
    // Windows does not delete a read-only file, so the attribute must go before the tree does. In
    // tests without locked.ini the call just fails.
    SetFileAttributesA((root_ + "\\locked.ini").c_str(), FILE_ATTRIBUTE_NORMAL);
    FolderDeleteTree(root_.c_str());
  }

  // Record fields are keep existing, keep at uninstall, file, section, key and value. The result
  // is 1 on success and 0 when the value could not be written.
  int Install(const std::string& record) {
    IniRecord item;
    ParseIniRecord(record.c_str(), &item);
    return InstallIniItem(item, values_, changes_.Log());
  }
  // Binary mode stores "\r\n" as given; text mode would make it "\r\r\n". The stream is a
  // temporary, so the file is closed before the function returns.
  void WriteFile(const std::string& path, const char* text) {
    std::ofstream(path, std::ios::binary) << text;
  }

  std::string root_;
  FolderValues values_ = {};
  ChangeList changes_;
};

TEST_F(IniItemTest, ANewFileInNewFoldersIsNotedWithItsFolders) {
  ASSERT_EQ(1, Install("0,0,{InstallDir}\\conf\\sub\\app.ini,Paths,Home,{InstallDir}\\data"));
  std::string file = root_ + "\\conf\\sub\\app.ini";
  EXPECT_EQ(root_ + "\\data", StoredText(file, "Paths", "Home"));
  // Folders come outermost first, then the file, then the key. The ",0" after the file is the
  // record's keep at uninstall field.
  std::vector<NotedChange> expected = {{UninstallList::kFolder, root_ + "\\conf"},
                                       {UninstallList::kFolder, root_ + "\\conf\\sub"},
                                       {UninstallList::kIniFile, file + ",0"},
                                       {UninstallList::kIniKey, file + ",Paths,Home"}};
  EXPECT_EQ(expected, changes_.Changes());
}

// A new file is noted even when it is kept at uninstall, then with ",1", while its key is noted
// only when it is not kept. For an existing file only the key can be noted.
TEST_F(IniItemTest, OnlyAFileThatDidNotExistIsNotedForRemoval) {
  struct Case {
    bool existed;
    const char* keepAtUninstall;
    std::vector<UninstallList> lists;
    const char* fileEntry;
  } cases[] = {
      {false, "0", {UninstallList::kIniFile, UninstallList::kIniKey}, ",0"},
      {false, "1", {UninstallList::kIniFile}, ",1"},
      {true, "0", {UninstallList::kIniKey}, nullptr},
      {true, "1", {}, nullptr},
  };
  std::string file = root_ + "\\app.ini";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.existed ? "existed" : "new") + ", kept " + c.keepAtUninstall);
    DeleteFileA(file.c_str());
    // The unrelated section shows at the end that the install adds to a file and does not replace
    // it.
    if (c.existed) WriteFile(file, "[Other]\r\nKey=1\r\n");
    changes_ = ChangeList();
    ASSERT_EQ(1, Install(std::string("0,") + c.keepAtUninstall + "," + file + ",Main,Key,v"));
    std::vector<UninstallList> lists;
    for (const NotedChange& change : changes_.Changes()) lists.push_back(change.list);
    EXPECT_EQ(c.lists, lists);
    if (c.fileEntry) {
      // The file lies directly in root_, which exists, so no folder note comes before it.
      EXPECT_EQ(file + c.fileEntry, changes_.Changes()[0].entry);
    }
    EXPECT_EQ("v", StoredText(file, "Main", "Key"));
    if (c.existed) {
      EXPECT_EQ("1", StoredText(file, "Other", "Key"));
    }
  }
}

// Only "1" keeps a value; "2" acts like "0". A key that is present but blank counts as absent, so
// "K=" becomes "K=new" even with "1".
TEST_F(IniItemTest, KeepExistingLeavesOnlyAValueThatIsNotBlank) {
  struct Case {
    const char* keepExisting;
    const char* before;  // null: no such key
    const char* after;
  } cases[] = {{"1", "old", "old"},
               {"1", "", "new"},
               {"1", nullptr, "new"},
               {"0", "old", "new"},
               {"2", "old", "new"}};
  std::string file = root_ + "\\keep.ini";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("keep ") + c.keepExisting + ", before " +
                 (c.before ? c.before : "<none>"));
    WriteFile(file, c.before ? (std::string("[S]\r\nK=") + c.before + "\r\n").c_str() : "[S]\r\n");
    ASSERT_EQ(1, Install(std::string(c.keepExisting) + ",0," + file + ",S,K,new"));
    EXPECT_EQ(c.after, StoredText(file, "S", "K"));
  }
}

// The value is the last field, so "a,b,c" is taken whole and not split at its commas.
TEST_F(IniItemTest, ValuesKeepTheirQuotesAndCommas) {
  std::string file = root_ + "\\quotes.ini";
  const char* values[] = {"\"quoted\"", "a,b,c", "'single'"};
  for (const char* value : values) {
    SCOPED_TRACE(value);
    ASSERT_EQ(1, Install("0,0," + file + ",S,K," + value));
    EXPECT_EQ(value, StoredText(file, "S", "K"));
  }
}

TEST_F(IniItemTest, AFileThatCannotBeWrittenFailsAndIsLeftAsItWas) {
  std::string file = root_ + "\\locked.ini";
  WriteFile(file, "[S]\r\nK=old\r\n");
  ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(0, Install("0,0," + file + ",S,K,new"));
  EXPECT_EQ("old", StoredText(file, "S", "K"));
}

// For win.ini the file part of the note is empty, giving ",CgSystemTest,Key", and no file note is
// made.
TEST_F(IniItemTest, TheWinIniWordWritesWinIni) {
  const char section[] = "CgSystemTest";
  ASSERT_EQ(1, Install(std::string("0,0,{WinIni},") + section + ",Key,{InstallDir}"));
  char text[300];
  GetProfileStringA(section, "Key", "<missing>", text, sizeof text);
  EXPECT_EQ(root_, text);
  std::vector<NotedChange> expected = {
      {UninstallList::kIniKey, std::string(",") + section + ",Key"}};
  EXPECT_EQ(expected, changes_.Changes());
  // A null key deletes the whole section, which leaves win.ini without traces of the test.
  WriteProfileStringA(section, NULL, NULL);
}

}  // namespace
}  // namespace cg
