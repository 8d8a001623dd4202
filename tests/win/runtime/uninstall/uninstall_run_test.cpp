// The uninstaller as "-U" runs it, in this process: a real uninstall
// information file made from a record built here, the confirmation box, the
// page and the delete dialog driven through their messages, and what is left
// on the disk, in the registry and in INI files afterwards.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/resources/resource_ids.h"
#include "runtime/session/run_state.h"
#include "runtime/uninstall/uninstall_run.h"
#include "runtime/uninstall/uninstaller.h"
#include "settings/profile.h"
#include "tests/support/win32/pending_renames.h"
#include "tests/support/win32/uninstall_fixture.h"

namespace cg::test {
namespace {

// Runs whole uninstallations against real files and registry keys. The fixture registers a title
// of its own under the Uninstall key and points TEMP at a scratch folder; a test then builds a
// record, writes the information file, and calls Start, which runs RunUninstall on a second
// thread. Meanwhile the test thread finds each window and presses its buttons in the order the run
// shows them. Finish ends that thread and gives the exit code, so results are checked after it.
// The run state is shared by the process, so tests with several cases reset it before each run.
const char kUninstallKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
const char kRunOnceKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
const char kSharedDlls[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";
const char kTestKey[] = "Software\\Cargomaker uninstall test";

// Returns "" both for an absent value and for an empty one; found tells them apart. A value longer
// than the buffer also counts as not found, because the query then fails.
std::string RegistryText(HKEY root, const std::string& subkey, const char* name, bool* found) {
  char text[1024] = "";
  DWORD size = sizeof text;
  HKEY key;
  *found = false;
  if (RegOpenKeyExA(root, subkey.c_str(), 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
    *found = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size) ==
             ERROR_SUCCESS;
    RegCloseKey(key);
  }
  return text;
}

// The handle is closed at once, since a deleted key stays until its last handle is closed. A key
// that cannot be opened for reading counts as absent.
bool KeyExists(HKEY root, const std::string& subkey) {
  HKEY key;
  if (RegOpenKeyExA(root, subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

void SetString(HKEY root, const std::string& subkey, const char* name, const std::string& text) {
  HKEY key;
  // Opens the key or creates it along with missing parents. ASSERT returns only from this
  // function, so the calling test goes on after a failure here.
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(root, subkey.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                           nullptr, &key, nullptr));
  // The size of a REG_SZ value includes the terminating zero, hence the + 1.
  RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>(text.size() + 1));
  RegCloseKey(key);
}

// RegDeleteKeyA refuses a key that has subkeys, so the children go first, each by the same route.
// Index 0 is asked for every time because deleting a child moves the next one into its place. A
// missing key is passed over silently, so cleanup may name keys that a test never made.
void DeleteTree(HKEY root, const std::string& subkey) {
  HKEY key;
  if (RegOpenKeyExA(root, subkey.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
  char child[MAX_PATH];
  while (RegEnumKeyA(key, 0, child, sizeof child) == ERROR_SUCCESS) DeleteTree(key, child);
  // Closed before the deletion, so that this handle does not keep the deleted key alive.
  RegCloseKey(key);
  RegDeleteKeyA(root, subkey.c_str());
}

// Lists the names beginning with "_cg" in the folder. The tests use it on the redirected TEMP
// folder, where an empty result shows that the run left no such file behind.
std::vector<std::string> TempNames(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\_cg*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  // FindFirstFileA has already filled in the first match, so it is stored before the next one is
  // asked for.
  do names.push_back(found.cFileName);
  while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

class UninstallRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Static, because gtest makes a new fixture object for each test. With the process id it keeps
    // titles apart: the second test of process 1234 gets "Cg Uninst 1234-2".
    static int serial = 0;
    title_ = "Cg Uninst " + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++serial);
    char old[MAX_PATH] = "";
    GetEnvironmentVariableA("TEMP", old, sizeof old);
    oldTemp_ = old;
    SetEnvironmentVariableA("TEMP", temp_.Path().c_str());
    // DisplayName is the value that UninstallEntryStays looks for. The command in UninstallString
    // is not run, as the tests call RunUninstall directly.
    SetString(HKEY_LOCAL_MACHINE, kUninstallKey + title_, "DisplayName", title_);
    SetString(HKEY_LOCAL_MACHINE, kUninstallKey + title_, "UninstallString", "x -U y");
    ResetRunState();
  }
  // Also removes what only some tests leave, such as the RunOnce value of the file in use;
  // deleting something absent does no harm here.
  void TearDown() override {
    SetEnvironmentVariableA("TEMP", oldTemp_.c_str());
    DeleteTree(HKEY_LOCAL_MACHINE, kUninstallKey + title_);
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRunOnceKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
      RegDeleteValueA(key, title_.c_str());
      RegCloseKey(key);
    }
    DeleteTree(HKEY_CURRENT_USER, kTestKey);
  }

  // Starts the uninstallation of path on its own thread.
  void Start(const std::string& path) {
    // Neither result the tests expect, 0 or -1, so a run that never stored its result shows up as
    // 99.
    exitCode_ = 99;
    // The path is captured by copy, because the caller's string may be gone while the thread still
    // runs. The result goes into the fixture, which must therefore outlive the thread.
    ui_.reset(new UiThread([this, path] { exitCode_ = RunUninstall(path.c_str()); }));
  }
  int Finish() {
    // The thread object must go first: exitCode_ is written on that thread and may be read only
    // when it is done.
    ui_.reset();
    return exitCode_;
  }
  // Answers the confirmation with Yes after checking its words.
  void Confirm(bool english) {
    // The flag must agree with the one given to WriteInto, which selects the language: true goes
    // with the English texts, false with the Korean ones.
    SeenBox box;
    ASSERT_TRUE(WaitForBox(&box));
    if (english) {
      EXPECT_EQ(title_ + " uninstall", box.caption);
      EXPECT_EQ(
          "This will uninstall " + title_ + " from your computer.\n\nContinue uninstallation?",
          box.text);
    } else {
      EXPECT_EQ(title_ + " 제거", box.caption);
      EXPECT_EQ(title_ + "을(를) 제거합니다.\n\n계속하시겠습니까?", box.text);
    }
    Press(box.window, IDYES);
  }
  // Waits for the end of the page and closes it.
  HWND WaitForEnd(const char* okText = "Ok") {
    HWND page = WaitForDialogWith(IDC_UNINSTALL_TEXT);
    EXPECT_NE(nullptr, page);
    if (page) {
      // The end shows in the page's own button: the one that reads "Abort" during the run gets
      // okText when the work is over. If the page never appears, null is returned, so callers
      // assert on the result before using it.
      EXPECT_TRUE(WaitForText(page, IDC_UNINSTALL_ABORT, okText));
    }
    return page;
  }
  // This is the same button that aborts a run in progress, so it is pressed only after its text
  // has changed.
  void ClosePage(HWND page) { Press(page, IDC_UNINSTALL_ABORT); }

  // Both marks must be set. The test for a missing file has to come first, because
  // INVALID_FILE_ATTRIBUTES has all bits set and would pass the mask.
  bool InfoRestored(const std::string& path) {
    DWORD marks = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & marks) == marks;
  }
  // Asks for the value, not the key: after a run that needs a restart the key still exists to
  // remember folders, but DisplayName is gone.
  bool UninstallEntryStays() {
    bool found = false;
    RegistryText(HKEY_LOCAL_MACHINE, kUninstallKey + title_, "DisplayName", &found);
    return found;
  }

  // Kept apart so that TempNames on temp_ sees the files of the run and not those of the record
  // being built.
  ScratchFolder temp_{"cg uninstall temp"};
  ScratchFolder records_{"cg uninstall records"};
  ScratchFolder app_{"cg uninstall app"};
  std::string title_, oldTemp_;
  std::unique_ptr<UiThread> ui_;
  int exitCode_ = 99;
};

TEST_F(UninstallRunTest, UnusableInformationFilesAreRefusedAndNothingIsRemoved) {
  // The file is recorded as installed, so a run that went ahead in spite of the bad information
  // file would delete it.
  std::string marker = app_.Child("app.exe");
  WriteTextFile(marker, "app");
  RecordBuilder builder(records_.Path());
  builder.AddSource(marker);
  std::string good = builder.WriteInto(app_.Path(), title_, true);
  ASSERT_FALSE(good.empty());
  SetFileAttributesA(good.c_str(), FILE_ATTRIBUTE_NORMAL);
  std::string bytes = ReadTextFile(good);
  std::string older = bytes;
  older[7] = '6';  // "CGUI0206"
  // Only the tail is lost, so the head can still be read and the damage comes to light after the
  // confirmation.
  std::string cutBlocks = bytes.substr(0, bytes.size() - 5);
  std::string badTag = bytes;
  // This offset lies behind the head, so the title is still known and the user is asked first.
  badTag[270] = 'X';
  const struct {
    const char* label;
    std::string content;  // none: the file is missing
    bool confirmable;     // the head is whole: the user is asked first
    const char* message;
  } cases[] = {
      {"missing", "", false, "Uninstall information file not found.\n\nAborting uninstallation."},
      {"older signature", older, false,
       "Uninstall information file has wrong signature.\n\nAborting uninstallation."},
      {"shorter than a signature", "CGUI", false,
       "Uninstall information file has wrong signature.\n\nAborting uninstallation."},
      {"head cut", bytes.substr(0, 100), false,
       "Uninstall information file was corrupted or Truncated.\n\nAborting uninstallation."},
      {"blocks cut", cutBlocks, true,
       "Uninstall information file was corrupted or Truncated.\n\nAborting uninstallation."},
      {"no package header", badTag, true,
       "Uninstall information file was corrupted or Truncated.\n\nAborting uninstallation."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ResetRunState();
    std::string path = app_.Child("CGU test.inf");
    // Empty content stands for no file at all, so this table cannot describe a file of zero
    // length.
    if (!c.content.empty()) WriteTextFile(path, c.content);
    bool confirmable = c.confirmable;
    Start(path);
    SeenBox box;
    ASSERT_TRUE(WaitForBox(&box));
    if (confirmable) {
      // Only a whole head leads to the confirmation; the error is then the second box, so the
      // first must be answered before waiting again.
      Press(box.window, IDYES);
      ASSERT_TRUE(WaitForBox(&box));
    }
    EXPECT_EQ(c.message, box.text);
    // The title comes from the head. Without a usable head the box can only carry the general
    // caption.
    EXPECT_EQ(confirmable ? "Uninstallation of " + title_ : "Cargomaker", box.caption);
    Press(box.window, IDOK);
    EXPECT_EQ(-1, Finish());
    EXPECT_TRUE(PathExists(marker));
    // The information file must be left byte for byte as it was, even after a Yes.
    EXPECT_EQ(c.content, ReadTextFile(path));
    EXPECT_TRUE(TempNames(temp_.Path()).empty());
    DeleteFileA(path.c_str());
  }
  // One check for all six cases, since they share the title and none may remove its entry.
  EXPECT_TRUE(UninstallEntryStays());
}

TEST_F(UninstallRunTest, NoAtTheConfirmationRemovesNothing) {
  std::string file = app_.Child("app.exe");
  WriteTextFile(file, "app");
  RecordBuilder builder(records_.Path());
  builder.AddSource(file);
  std::string info = builder.WriteInto(app_.Path(), title_, false);
  Start(info);
  SeenBox box;
  ASSERT_TRUE(WaitForBox(&box));
  EXPECT_EQ(title_ + " 제거", box.caption);
  Press(box.window, IDNO);
  // Declining is a normal end and gives 0, unlike the -1 for an unusable information file.
  EXPECT_EQ(0, Finish());
  EXPECT_TRUE(PathExists(file));
  // The information file must still be there, read-only and hidden, so that the uninstallation can
  // be started again.
  EXPECT_TRUE(InfoRestored(info));
  EXPECT_TRUE(UninstallEntryStays());
  EXPECT_TRUE(NoDialogShown());
}

// Everything an installation records, undone stage by stage: the lists
// backwards, so inner folders and keys go before the outer ones.
TEST_F(UninstallRunTest, FullRemovalInStagesLastMadeFirst) {
  RecordBuilder builder(records_.Path());
  builder.SetType(2);  // a folder that is not empty in time would stay
  builder.SetStamp("Maker's stamp");
  // Recorded outer folder first, as an installation makes them. Removed in that order, Bin would
  // still hold Data and could not go, which is why the list is worked backwards.
  std::string bin = app_.Child("Bin"), data = app_.Child("Bin\\Data");
  for (const std::string& folder : {bin, data}) {
    CreateDirectoryA(folder.c_str(), nullptr);
    builder.Add(UninstallList::kFolder, folder);
  }
  for (const char* name : {"Bin\\app.exe", "Bin\\Data\\table.dat", "Bin\\Guide.hlp"}) {
    WriteTextFile(app_.Child(name), "s");
    builder.AddSource(app_.Child(name));
  }
  // Not recorded anywhere: WinHelp makes such an index beside a .hlp file. Under type 2 an unknown
  // file keeps its folder, so Bin can disappear only if the index goes along with Guide.hlp.
  WriteTextFile(app_.Child("Bin\\Guide.GID"), "index");
  std::string replaced = app_.Child("Bin\\shared.dll");
  WriteTextFile(replaced, "s");
  // DeleteFileA refuses a read-only file, so this one goes only if the attribute is cleared first.
  SetFileAttributesA(replaced.c_str(), FILE_ATTRIBUTE_READONLY);
  builder.AddSource(replaced, true);
  std::string misc = app_.Child("Bin\\other.dat");
  WriteTextFile(misc, "m");
  builder.Add(UninstallList::kMiscFile, misc + ",1,0,0,0,0");

  std::string menu = app_.Child("Menu"), group = app_.Child("Menu\\Group");
  CreateDirectoryA(menu.c_str(), nullptr);
  CreateDirectoryA(group.c_str(), nullptr);
  builder.Add(UninstallList::kShellFolder, menu);
  builder.Add(UninstallList::kShellFolder, group);
  WriteTextFile(group + "\\App.lnk", "link");
  builder.Add(UninstallList::kShortcut, group + "\\App.lnk");

  std::string made = std::string(kTestKey) + "\\Made";
  // Inner is not recorded. It makes Made a key with a subkey, which has to be removed with all it
  // contains.
  SetString(HKEY_CURRENT_USER, made + "\\Inner", "v", "1");
  SetString(HKEY_CURRENT_USER, kTestKey, "Ours", "1");
  // Shares the key with the recorded "Ours" but is not recorded itself, so it must survive, and
  // the key with it.
  SetString(HKEY_CURRENT_USER, kTestKey, "Theirs", "1");
  builder.Add(UninstallList::kRegistrySubKey, "1," + made);
  builder.Add(UninstallList::kRegistryValue, std::string("1,") + kTestKey + ",Ours");

  std::string gone = app_.Child("gone.ini"), kept = app_.Child("kept.ini"),
              ours = app_.Child("ours.ini");
  // Both keys of this file are recorded, so both sections run empty and the file has nothing left
  // to keep it.
  WriteTextFile(gone, "[A]\r\nK=1\r\n[B]\r\nK=2\r\n");
  // Here S keeps Other=2 while Empty loses its only key, so the file must stay without the section
  // Empty.
  WriteTextFile(kept, "[S]\r\nK=1\r\nOther=2\r\n[Empty]\r\nK=3\r\n");
  WriteTextFile(ours, "[S]\r\nK=1\r\n");
  for (const std::string& entry : {gone + ",A,K", gone + ",B,K", kept + ",S,K", kept + ",Empty,K"})
    builder.Add(UninstallList::kIniKey, entry);
  // Recorded as a whole file: it goes although its key K is not recorded.
  builder.Add(UninstallList::kIniFile, ours + ",0");

  // The picture data is not a real bitmap; the page must come up all the same.
  std::string info = builder.WriteInto(app_.Path(), title_, true, "BM-not-a-real-picture");
  ASSERT_FALSE(info.empty());
  Start(info);
  Confirm(true);
  HWND page = WaitForDialogWith(IDC_UNINSTALL_TEXT);
  ASSERT_NE(nullptr, page);
  char caption[300] = "";
  GetWindowTextA(page, caption, sizeof caption);
  EXPECT_EQ("Uninstallation of " + title_, std::string(caption));
  EXPECT_EQ("Uninstalling following installed items of " + title_ + ".",
            ControlText(page, IDC_UNINSTALL_TEXT));
  EXPECT_EQ("Maker's stamp", ControlText(page, IDC_STAMP_TEXT));
  const char* stages[] = {"Files...", "Folders...", "Shortcuts...", "Registry Items...",
                          "INI Items..."};
  for (int i = 0; i < 5; ++i) {
    // The controls of the five stages lie IDC_STAGE_STEP apart, so i = 0 gives the files line and
    // i = 4 the INI line. The marks start hidden and are all visible at the end.
    EXPECT_EQ(stages[i], ControlText(page, IDC_FILES_STAGE + IDC_STAGE_STEP * i));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, IDC_FILES_MARK + IDC_STAGE_STEP * i)))
        << "before the first stage";
  }
  EXPECT_EQ("Abort", ControlText(page, IDC_UNINSTALL_ABORT));
  // Waiting for the button text makes sure that all stages are over before the closing text and
  // the marks are read.
  ASSERT_TRUE(WaitForText(page, IDC_UNINSTALL_ABORT, "Ok"));
  EXPECT_EQ(title_ + " was successfully uninstalled.", ControlText(page, IDC_UNINSTALL_TEXT));
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(page, IDC_FILES_MARK + IDC_STAGE_STEP * i)));
  ClosePage(page);
  EXPECT_EQ(0, Finish());

  EXPECT_FALSE(PathExists(info));
  EXPECT_FALSE(PathExists(bin));
  EXPECT_FALSE(PathExists(menu));
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, made));
  bool found = false;
  RegistryText(HKEY_CURRENT_USER, kTestKey, "Ours", &found);
  EXPECT_FALSE(found);
  // found is set again by each call, so the result for "Ours" cannot leak into this check.
  RegistryText(HKEY_CURRENT_USER, kTestKey, "Theirs", &found);
  EXPECT_TRUE(found);
  EXPECT_FALSE(PathExists(gone)) << "no section left";
  EXPECT_FALSE(PathExists(ours)) << "made by the installation";
  ASSERT_TRUE(PathExists(kept));
  std::string keptText = ReadTextFile(kept);
  EXPECT_EQ(std::string::npos, keptText.find("K=1")) << keptText;
  EXPECT_NE(std::string::npos, keptText.find("Other=2")) << keptText;
  EXPECT_EQ(std::string::npos, keptText.find("[Empty]")) << keptText;
  EXPECT_FALSE(UninstallEntryStays());
  // Stricter than the line before: with no restart pending, the whole key must go and not just its
  // DisplayName.
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kUninstallKey + title_));
  EXPECT_TRUE(TempNames(temp_.Path()).empty());
}

// A record with nothing in it: the bar is full at once; the Korean texts.
TEST_F(UninstallRunTest, EmptyRecordInKorean) {
  RecordBuilder builder(records_.Path());
  // No entry was added to the builder. The false selects the Korean texts that Confirm(false) and
  // the checks below expect.
  std::string info = builder.WriteInto(app_.Path(), title_, false);
  Start(info);
  Confirm(false);
  HWND page = WaitForEnd("확인");
  ASSERT_NE(nullptr, page);
  char caption[300] = "";
  GetWindowTextA(page, caption, sizeof caption);
  EXPECT_EQ(title_ + " 제거", std::string(caption));
  EXPECT_EQ(title_ + "의 제거를 완료했습니다.", ControlText(page, IDC_UNINSTALL_TEXT));
  EXPECT_EQ("화일...", ControlText(page, IDC_FILES_STAGE));
  EXPECT_EQ("INI 항목...", ControlText(page, IDC_INI_STAGE));
  ClosePage(page);
  EXPECT_EQ(0, Finish());
  // With nothing to undo, the information file and the uninstall entry must still be removed.
  EXPECT_FALSE(PathExists(info));
  EXPECT_FALSE(UninstallEntryStays());
}

// A user's document in a folder that the installation made, by UninstallType
// and the answer in the delete dialog.
TEST_F(UninstallRunTest, FilesNotMadeByTheInstallation) {
  // Type 0 asks about each unknown file, 1 deletes it and 2 leaves it. An answer of 0 means that
  // the test goes straight on to wait for the end of the page.
  const struct {
    const char* label;
    int type;
    int answer;  // 0 no dialog expected, IDYES / IDNO pressed in it
    bool documentGone;
  } cases[] = {
      {"ask, yes", 0, IDYES, true},
      {"ask, no", 0, IDNO, false},
      {"delete", 1, 0, true},
      {"leave", 2, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ResetRunState();
    std::string folder = app_.Child("Docs");
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string document = folder + "\\notes.txt";
    WriteTextFile(document, "12345");
    RecordBuilder builder(records_.Path());
    builder.SetType(c.type);
    // Only the folder is recorded; notes.txt is the file the installation knows nothing about.
    builder.Add(UninstallList::kFolder, folder);
    std::string info = builder.WriteInto(app_.Path(), title_, true);
    Start(info);
    Confirm(true);
    if (c.answer) {
      // The page and this dialog both have an IDC_UNINSTALL_ABORT button, so each is found by a
      // control that only it has.
      HWND dialog = WaitForDialogWith(IDC_DELETE_REASON);
      ASSERT_NE(nullptr, dialog);
      EXPECT_EQ("Following file is not installed by install program.",
                ControlText(dialog, IDC_DELETE_REASON));
      EXPECT_EQ(folder, ControlText(dialog, IDC_DELETE_FOLDER));
      std::string description = ControlText(dialog, IDC_DELETE_FILE_TEXT);
      EXPECT_EQ(0u, description.find("notes.txt(")) << description;
      // The document "12345" gives the 5 bytes. What stands between the name and the size is not
      // checked.
      EXPECT_NE(std::string::npos, description.find("; 5Bytes)")) << description;
      EXPECT_EQ("Delete above file?", ControlText(dialog, IDC_DELETE_QUESTION));
      EXPECT_EQ("No more query.", ControlText(dialog, IDC_NO_MORE_QUERY));
      EXPECT_EQ("Yes", ControlText(dialog, IDC_YES_BUTTON));
      EXPECT_EQ("No", ControlText(dialog, IDC_NO_BUTTON));
      EXPECT_EQ("Abort", ControlText(dialog, IDC_UNINSTALL_ABORT));
      // DM_GETDEFID puts the button's id in the low word and DC_HASDEFID in the high word when
      // there is a default button.
      LRESULT defaultButton = SendMessageA(dialog, DM_GETDEFID, 0, 0);
      EXPECT_EQ(DC_HASDEFID, HIWORD(defaultButton));
      EXPECT_EQ(IDC_NO_BUTTON, LOWORD(defaultButton)) << "keeping the file is the default";
      Press(dialog, c.answer == IDYES ? IDC_YES_BUTTON : IDC_NO_BUTTON);
    }
    HWND page = WaitForEnd();
    ASSERT_NE(nullptr, page);
    ClosePage(page);
    EXPECT_EQ(0, Finish());
    EXPECT_EQ(c.documentGone, !PathExists(document));
    // The folder follows the document, since a folder that still holds a file cannot be removed.
    EXPECT_EQ(c.documentGone, !PathExists(folder));
    // Where the document was kept, it and its folder must go before the next case makes them anew.
    RemoveTree(folder);
  }
}

TEST_F(UninstallRunTest, SharedFilesGoOnlyWhenTheirCountReachesZero) {
  // The count falls by one: 3 becomes 2 and the file stays, although code 1 says delete. From 1 it
  // reaches zero, the value goes, and the code decides: 1 deletes, 0 asks, 2 leaves. A file with
  // no count stays even with code 1.
  const struct {
    const char* label;
    int count;  // -1: no value
    int code;
    bool ask;
    bool fileGone;
    int countAfter;  // -1: no value
  } cases[] = {
      {"others count it", 3, 1, false, false, 2}, {"last user, delete", 1, 1, false, true, -1},
      {"last user, asked", 1, 0, true, true, -1}, {"last user, leave", 1, 2, false, false, -1},
      {"never counted", -1, 1, false, false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ResetRunState();
    std::string dll = app_.Child("common.dll");
    WriteTextFile(dll, "dll");
    HKEY key;
    // The handle stays open for the whole case: it sets the count, reads it after the run and
    // removes it.
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, kSharedDlls, 0, nullptr, 0,
                                             KEY_ALL_ACCESS, nullptr, &key, nullptr));
    // The cast of -1 gives a huge number, but the value is written only when the count is not
    // negative.
    DWORD count = static_cast<DWORD>(c.count);
    if (c.count >= 0)
      RegSetValueExA(key, dll.c_str(), 0, REG_DWORD, reinterpret_cast<BYTE*>(&count), sizeof count);
    RecordBuilder builder(records_.Path());
    // The 1 after the code makes the count matter. The entry in the full removal test has 0 there,
    // and with the same code 1 its file goes although it was never counted.
    builder.Add(UninstallList::kMiscFile, dll + "," + std::to_string(c.code) + ",1,0,0,0");
    std::string info = builder.WriteInto(app_.Path(), title_, true);
    Start(info);
    Confirm(true);
    if (c.ask) {
      HWND dialog = WaitForDialogWith(IDC_DELETE_REASON);
      ASSERT_NE(nullptr, dialog);
      EXPECT_EQ("Following file may be used by another application.",
                ControlText(dialog, IDC_DELETE_REASON));
      Press(dialog, IDC_YES_BUTTON);
    }
    HWND page = WaitForEnd();
    ASSERT_NE(nullptr, page);
    ClosePage(page);
    EXPECT_EQ(0, Finish());
    EXPECT_EQ(c.fileGone, !PathExists(dll));
    DWORD after = 0, size = sizeof after;
    // The value must be gone when the last user leaves, not stay behind as 0.
    bool has = RegQueryValueExA(key, dll.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&after),
                                &size) == ERROR_SUCCESS;
    EXPECT_EQ(c.countAfter >= 0, has);
    if (has) EXPECT_EQ(static_cast<DWORD>(c.countAfter), after);
    // The first case leaves a count of 2, which would otherwise be met by the next case.
    RegDeleteValueA(key, dll.c_str());
    RegCloseKey(key);
    DeleteFileA(dll.c_str());
  }
}

TEST_F(UninstallRunTest, AbortInTheDeleteDialogPutsTheInformationFileBack) {
  std::string folder = app_.Child("Docs");
  CreateDirectoryA(folder.c_str(), nullptr);
  std::string document = folder + "\\notes.txt";
  WriteTextFile(document, "mine");
  RecordBuilder builder(records_.Path());
  // No type is set, yet the unknown file brings up the question, as type 0 does.
  builder.Add(UninstallList::kFolder, folder);
  std::string info = builder.WriteInto(app_.Path(), title_, true);
  // Kept for comparison at the end: the information file must come back with the same bytes, not
  // just under the same name.
  std::string before = ReadTextFile(info);
  Start(info);
  Confirm(true);
  HWND dialog = WaitForDialogWith(IDC_DELETE_REASON);
  ASSERT_NE(nullptr, dialog);
  EXPECT_FALSE(PathExists(info)) << "moved away while the uninstallation runs";
  // Abort only leads to a further question, and the run stops after the Yes to it.
  Press(dialog, IDC_UNINSTALL_ABORT);
  SeenBox box;
  ASSERT_TRUE(WaitForBox(&box));
  EXPECT_EQ("Uninstallation is not yet completed.\n\nAbort uninstallation?", box.text);
  Press(box.window, IDYES);
  EXPECT_EQ(0, Finish());
  EXPECT_TRUE(InfoRestored(info));
  EXPECT_EQ(before, ReadTextFile(info));
  EXPECT_TRUE(PathExists(document));
  EXPECT_TRUE(UninstallEntryStays());
  EXPECT_TRUE(TempNames(temp_.Path()).empty());
}

TEST_F(UninstallRunTest, UninstallProgramDecidesWhetherToGoOn) {
  char system[MAX_PATH] = "";
  GetSystemDirectoryA(system, sizeof system);
  // "cmd.exe /c exit N" ends with N as its exit code, so it can play a program that fails (3) or
  // succeeds (0).
  std::string shell = std::string(system) + "\\cmd.exe";
  for (int exitCode : {3, 0}) {
    SCOPED_TRACE(exitCode);
    ResetRunState();
    std::string file = app_.Child("app.exe");
    WriteTextFile(file, "app");
    RecordBuilder builder(records_.Path());
    builder.SetTool(shell, "/c exit " + std::to_string(exitCode));
    builder.AddSource(file);
    std::string info = builder.WriteInto(app_.Path(), title_, true);
    Start(info);
    Confirm(true);
    // With exit code 3 the run ends right after the program and no page is waited for. With 0 it
    // goes on and the page has to be closed.
    if (exitCode == 0) {
      HWND page = WaitForEnd();
      ASSERT_NE(nullptr, page);
      ClosePage(page);
    }
    EXPECT_EQ(0, Finish());
    // For 3 the file, the information file and the entry must all remain; for 0 all of them must
    // be gone.
    EXPECT_EQ(exitCode != 0, PathExists(file));
    EXPECT_EQ(exitCode != 0, InfoRestored(info));
    EXPECT_EQ(exitCode != 0, UninstallEntryStays());
    // A restored information file is read-only, and DeleteFileA would refuse it, so the attributes
    // are cleared before the next round.
    SetFileAttributesA(info.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(info.c_str());
  }
}

// A file in use is deleted at the restart; its folder is remembered under the
// uninstall entry, which "-u" removes after the restart with the folder.
TEST_F(UninstallRunTest, FileInUseIsLeftForTheRestart) {
  PendingRenames pending;
  std::string folder = app_.Child("Bin");
  CreateDirectoryA(folder.c_str(), nullptr);
  std::string busy = folder + "\\busy.exe";
  WriteTextFile(busy, "running");
  // Sharing allows reading but not deleting, so every attempt to delete the file fails while this
  // handle is open.
  HANDLE open =
      CreateFileA(busy.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, open);
  RecordBuilder builder(records_.Path());
  builder.SetType(1);
  // The folder cannot be removed while busy.exe is in it, which is why it has to be remembered for
  // later.
  builder.Add(UninstallList::kFolder, folder);
  builder.AddSource(busy);
  std::string info = builder.WriteInto(app_.Path(), title_, true);
  Start(info);
  Confirm(true);
  SeenBox box;
  ASSERT_TRUE(WaitForBox(&box));
  EXPECT_EQ(
      "To complete uninstallation, It is recommended that you restart system.\n\nRestart system "
      "now?",
      box.text);
  Press(box.window, IDNO);
  ASSERT_TRUE(WaitForBox(&box));
  EXPECT_EQ("Uninstallation will be completed after system restarted.", box.text);
  Press(box.window, IDOK);
  EXPECT_EQ(0, Finish());
  // The answer was No, so no restart may be requested, even though a file is waiting for one.
  EXPECT_EQ(0, uninstallRun.rebootRequested);
  // Closed only after the run has ended, so the file was in use for all of it.
  CloseHandle(open);

  // An empty second name in the pending renames means that Windows deletes the file at the
  // restart.
  EXPECT_TRUE(pending.HasPair("\\??\\" + busy, ""));
  EXPECT_FALSE(PathExists(info));
  bool found = false;
  char own[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, own, sizeof own);
  // The uninstaller registers the program it runs in, here the test program, with its path quoted
  // and the title joined directly to "-u".
  EXPECT_EQ("\"" + std::string(own) + "\" -u" + title_,
            RegistryText(HKEY_LOCAL_MACHINE, kRunOnceKey, title_.c_str(), &found));
  EXPECT_TRUE(found);
  EXPECT_FALSE(UninstallEntryStays());
  // DisplayName is gone, but the key stays as the store for the folder, noted under "1", until the
  // cleanup.
  EXPECT_EQ(folder, RegistryText(HKEY_LOCAL_MACHINE, kUninstallKey + title_, "1", &found));
  EXPECT_TRUE(found);

  // What the restart does, then "-u".
  DeleteFileA(busy.c_str());
  EXPECT_EQ(0, RunUninstallCleanup(title_.c_str()));
  EXPECT_FALSE(PathExists(folder));
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kUninstallKey + title_));
}

TEST(UninstallCleanupTest, BlankTitleTouchesNoOtherEntry) {
  // With a blank title the key path would be the Uninstall key itself, and removing that would
  // take the entries of all programs. The neighbour stands for those.
  SetString(HKEY_LOCAL_MACHINE, std::string(kUninstallKey) + "Cg neighbour", "DisplayName", "n");
  EXPECT_EQ(0, RunUninstallCleanup(""));
  // A title with no entry is not an error either: there is nothing to clean up, and the result is
  // 0.
  EXPECT_EQ(0, RunUninstallCleanup("Cg absent title"));
  EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, std::string(kUninstallKey) + "Cg neighbour"));
  DeleteTree(HKEY_LOCAL_MACHINE, std::string(kUninstallKey) + "Cg neighbour");
}

}  // namespace
}  // namespace cg::test
