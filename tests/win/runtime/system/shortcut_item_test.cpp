/*
 * Creates real shell links from shortcut records and uninstall shortcut texts, loads them again
 * and compares their fields and the changes noted for the uninstaller. {ProgramMenu} and
 * {InstallDir} lead to folders below a temp folder, so the user's own menu is not touched. Links
 * are COM objects, so COM is started before the first link is made and closed after the last one
 * is read. Failing cases are judged by the result 0, by the notes and, in two tests, by what is on
 * disk.
 */
#include "runtime/system/shortcut_item.h"

#include <stdio.h>
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_system.h"
#include "runtime/system/shell_link.h"
#include "tests/support/win32/shell_link.h"
#include "tests/win/runtime/system/change_list.h"

namespace cg {
namespace {

using test::ReadShellLink;
using test::ShellLink;

// The Programs menu of the folder words is a fresh folder below the temp
// folder, and so is the install folder, which holds a real program.
class ShortcutItemTest : public testing::Test {
 protected:
  void SetUp() override {
    CoInitialize(NULL);
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    root_ = std::string(temp) + "cg_shortcuts";
    // A leftover tree would make CreateDirectoryA fail and could hold links from an earlier run.
    FolderDeleteTree(root_.c_str());
    ASSERT_TRUE(CreateDirectoryA(root_.c_str(), NULL));
    programs_ = root_ + "\\Programs";
    install_ = root_ + "\\App";
    ASSERT_TRUE(CreateDirectoryA(programs_.c_str(), NULL));
    ASSERT_TRUE(CreateDirectoryA(install_.c_str(), NULL));
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, sizeof windows);
    // A copy of Notepad gives the links an existing program as target and icon file.
    ASSERT_TRUE(CopyFileA((std::string(windows) + "\\notepad.exe").c_str(),
                          (install_ + "\\app.exe").c_str(), FALSE));
    strcpy(values_.programMenu, programs_.c_str());
    strcpy(values_.installDir, install_.c_str());
  }
  void TearDown() override {
    FolderDeleteTree(root_.c_str());
    CoUninitialize();
  }

  // Record fields are name, target, location, working folder, icon file and arguments. The result
  // is 1 when the link was saved and 0 otherwise.
  int Install(const std::string& record) {
    ShortcutRecord item;
    ParseShortcutRecord(record.c_str(), &item);
    return InstallShortcutItem(item, values_, changes_.Log());
  }

  std::string root_, programs_, install_;
  FolderValues values_ = {};
  ChangeList changes_;
};

TEST_F(ShortcutItemTest, TheLinkHoldsTheExpandedFieldsAndItsFoldersAreNoted) {
  // The name " App \" loses its blanks and backslash and becomes App.LNK, and the location's
  // closing backslash adds no empty level. In the arguments "{{}" and "{}}" yield plain braces, so
  // the first InstallDir stays text and the second is expanded.
  ASSERT_EQ(1, Install(" App \\,{InstallDir}\\app.exe,{ProgramMenu}\\Group\\Sub\\,{InstallDir},"
                       "{InstallDir}\\app.exe,-open {{}InstallDir{}}, {InstallDir}\\doc.txt"));
  std::string link = programs_ + "\\Group\\Sub\\App.LNK";
  ShellLink loaded = ReadShellLink(link);
  ASSERT_TRUE(loaded.loaded);
  EXPECT_EQ(install_ + "\\app.exe", loaded.target);
  EXPECT_EQ("-open {InstallDir}, " + install_ + "\\doc.txt", loaded.arguments);
  EXPECT_EQ(install_, loaded.workingFolder);
  EXPECT_EQ(install_ + "\\app.exe", loaded.iconFile);
  EXPECT_EQ(0, loaded.iconIndex);
  // The Programs menu itself is never noted: the uninstaller must not
  // remove it.
  std::vector<NotedChange> expected = {{UninstallList::kShellFolder, programs_ + "\\Group"},
                                       {UninstallList::kShellFolder, programs_ + "\\Group\\Sub"},
                                       {UninstallList::kShortcut, link}};
  EXPECT_EQ(expected, changes_.Changes());
}

// An icon field of blanks counts as empty. The location is the Programs menu, which exists, so the
// link is the only note.
TEST_F(ShortcutItemTest, ABlankIconFileSetsNoIcon) {
  ASSERT_EQ(1, Install("Plain,{InstallDir}\\app.exe,{ProgramMenu},,  ,"));
  ShellLink loaded = ReadShellLink(programs_ + "\\Plain.LNK");
  ASSERT_TRUE(loaded.loaded);
  EXPECT_EQ("", loaded.iconFile);
  EXPECT_EQ("", loaded.arguments);
  std::vector<NotedChange> expected = {{UninstallList::kShortcut, programs_ + "\\Plain.LNK"}};
  EXPECT_EQ(expected, changes_.Changes());
}

// The same name and location give the same file, so the second record's arguments must be the ones
// found.
TEST_F(ShortcutItemTest, AnExistingLinkIsReplaced) {
  ASSERT_EQ(1, Install("App,{InstallDir}\\app.exe,{ProgramMenu},,,first"));
  ASSERT_EQ(1, Install("App,{InstallDir}\\app.exe,{ProgramMenu},,,second"));
  EXPECT_EQ("second", ReadShellLink(programs_ + "\\App.LNK").arguments);
}

TEST_F(ShortcutItemTest, LinksThatCannotBeMadeFailAndNoteNoShortcut) {
  std::string aFile = install_ + "\\app.exe";
  struct Case {
    const char* what;
    std::string record;
  } cases[] = {
      {"blank name", " \\ ,{InstallDir}\\app.exe,{ProgramMenu}\\Group,,,"},
      {"location below a file", "App,{InstallDir}\\app.exe," + aFile + "\\Sub,,,"},
      {"path too long", std::string(250, 'n') + ",{InstallDir}\\app.exe,{ProgramMenu},,,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    changes_ = ChangeList();
    EXPECT_EQ(0, Install(c.record));
    // Only shortcut notes are ruled out here; a folder may have been made and noted before the
    // link failed.
    for (const NotedChange& change : changes_.Changes()) {
      EXPECT_NE(UninstallList::kShortcut, change.list) << change;
    }
  }
  EXPECT_FALSE(FileExists((aFile + "\\Sub\\App.LNK").c_str()));
}

// A location that is still no full path once its words are expanded (a
// word the location does not know, a relative path, a shell folder the
// machine does not have) makes nothing: its folders and link would land in
// whatever folder is current, and the uninstaller would remove them there.
TEST_F(ShortcutItemTest, ALocationThatIsNoFullPathMakesAndNotesNothing) {
  char current[MAX_PATH] = "";
  ASSERT_TRUE(GetCurrentDirectoryA(sizeof current, current));
  // Relative locations are resolved against the current folder, so anything made for "Menu\Sub" by
  // mistake would appear in root_, where the listing at the end finds it.
  ASSERT_TRUE(SetCurrentDirectoryA(root_.c_str()));
  FolderValues noMenu = values_;
  // With an empty menu folder "{ProgramMenu}\Group" becomes "\Group", which names no drive and so
  // is no full path.
  noMenu.programMenu[0] = '\0';
  const struct {
    const char* location;
    const FolderValues* values;
  } cases[] = {
      {"{InstallDir}\\Menu", &values_},
      {"Menu\\Sub", &values_},
      {"{ProgramMenu}\\Group", &noMenu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location);
    changes_ = ChangeList();
    ShortcutRecord item;
    ParseShortcutRecord((std::string("App,{InstallDir}\\app.exe,") + c.location + ",,,").c_str(),
                        &item);
    EXPECT_EQ(0, InstallShortcutItem(item, *c.values, changes_.Log()));
    EXPECT_TRUE(changes_.Changes().empty());
    changes_ = ChangeList();
    // The uninstall shortcut takes its location from a text of its own, location and name, so the
    // same refusal is checked on this second way in.
    EXPECT_EQ(0, InstallUninstallShortcut((std::string(c.location) + ",Remove App").c_str(),
                                          "C:\\a.exe", "C:\\a.inf", *c.values, changes_.Log()));
    EXPECT_TRUE(changes_.Changes().empty());
  }
  // Windows does not remove a folder that is current, so this must happen before TearDown deletes
  // root_.
  SetCurrentDirectoryA(current);
  std::vector<std::string> made;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((root_ + "\\*").c_str(), &found);
  ASSERT_NE(INVALID_HANDLE_VALUE, search);
  do {
    std::string name = found.cFileName;
    // App and Programs come from SetUp; any other name was made by one of the cases.
    if (name != "." && name != ".." && name != "App" && name != "Programs") made.push_back(name);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  // The message after the check is evaluated only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(made.empty()) << made.front();
}

// The text holds the location and the name. The link starts the copy with -U joined to the
// information file, sets no working folder and takes icon 1 of the copy, where an ordinary
// shortcut uses icon 0.
TEST_F(ShortcutItemTest, TheUninstallShortcutStartsTheCopyWithItsInformation) {
  std::string copy = install_ + "\\app.exe";
  std::string info = install_ + "\\CGU1A.inf";
  ASSERT_EQ(1, InstallUninstallShortcut("{ProgramMenu}\\Group\\,Remove App", copy.c_str(),
                                        info.c_str(), values_, changes_.Log()));
  std::string link = programs_ + "\\Group\\Remove App.LNK";
  ShellLink loaded = ReadShellLink(link);
  ASSERT_TRUE(loaded.loaded);
  EXPECT_EQ(copy, loaded.target);
  EXPECT_EQ("-U" + info, loaded.arguments);
  EXPECT_EQ("", loaded.workingFolder);
  EXPECT_EQ(copy, loaded.iconFile);
  EXPECT_EQ(1, loaded.iconIndex);
  std::vector<NotedChange> expected = {{UninstallList::kShellFolder, programs_ + "\\Group"},
                                       {UninstallList::kShortcut, link}};
  EXPECT_EQ(expected, changes_.Changes());
}

TEST_F(ShortcutItemTest, AnUninstallShortcutWithoutANameIsRefused) {
  // The first text has no comma and so no name at all; the second has a name of one blank, which
  // counts as none.
  const char* texts[] = {"{ProgramMenu}\\Group", "{ProgramMenu}\\Group, "};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    changes_ = ChangeList();
    EXPECT_EQ(0, InstallUninstallShortcut(text, "C:\\a.exe", "C:\\a.inf", values_, changes_.Log()));
    for (const NotedChange& change : changes_.Changes()) {
      EXPECT_NE(UninstallList::kShortcut, change.list) << change;
    }
  }
}

// Calls CreateShellLink directly, without a record or notes. The arguments are link file, target,
// arguments, working folder, icon file and icon index. Setuprun.exe is not created here; the link
// just has to give back the path and index it was given.
TEST(ShellLink, TheUninstallFormKeepsItsIconIndex) {
  // This test has no fixture to start COM, so it does so itself and closes it at the end.
  CoInitialize(NULL);
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  std::string link = std::string(temp) + "cg_uninstall_link.lnk";
  std::string program = std::string(temp) + "Setuprun.exe";
  ASSERT_EQ(1, CreateShellLink(link.c_str(), program.c_str(), "-UC:\\App\\CGU1.inf", "",
                               program.c_str(), 1));
  ShellLink loaded = ReadShellLink(link);
  EXPECT_EQ(program, loaded.target);
  EXPECT_EQ("-UC:\\App\\CGU1.inf", loaded.arguments);
  EXPECT_EQ(program, loaded.iconFile);
  EXPECT_EQ(1, loaded.iconIndex);
  EXPECT_TRUE(DeleteFileA(link.c_str()));
  CoUninitialize();
}

}  // namespace
}  // namespace cg
