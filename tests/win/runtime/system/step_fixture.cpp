/*
 * Runs the system-changes step against a scratch folder tree and collects what it shows and
 * reports. SetUp fills the one shared session, from which the step and the helpers here take their
 * paths, so it has to come before Info, RunStep and Entries. RunStep calls the step on the test's
 * own thread while a second thread answers the boxes, then pumps messages until the main window's
 * notification arrives through the window procedure. TearDown reads the paths of leftover files
 * out of the session and registry before it clears both. The free functions at the end turn
 * unreadable values into marker texts that a test can compare.
 */
#include "tests/win/runtime/system/step_fixture.h"

#include <shlobj.h>
#include <shlwapi.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "runtime/session/run_state.h"
#include "runtime/system/machine_folders.h"
#include "runtime/system/system_changes.h"
#include "runtime/ui/current_page.h"
#include "runtime/ui/page_notifications.h"
#include "tests/support/win32/remove_tree.h"

namespace cg {

const char kStepTitle[] = "Cg 시스템 설정 시험";
const char kTestKey[] = "Software\\Cg System Changes Test";

namespace {

const char kPageClass[] = "CgSystemChangesPage";
const char kMainClass[] = "CgSystemChangesMain";
// The window procedure is a plain function, so it finds the current test through this pointer. It
// is set only between the end of SetUp and the start of TearDown; outside that span notifications
// are dropped.
StepTest* running = nullptr;

LRESULT CALLBACK NoteNotifications(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kPageNotification && running) running->Notified(window, wParam, lParam);
  return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterTestClass(const char* name) {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = NoteNotifications;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = name;
  RegisterClassA(&windowClass);
}

// Called for each child of a box. It returns TRUE even after a match, because the icon and the
// message are separate static controls and both are needed. The first text that is not empty is
// kept.
BOOL CALLBACK CollectStatic(HWND child, LPARAM context) {
  char className[32] = "";
  GetClassNameA(child, className, sizeof className);
  if (lstrcmpiA(className, "Static") != 0) return TRUE;
  SeenBox* box = reinterpret_cast<SeenBox*>(context);
  HICON icon = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
  // System icons are shared, so loading the same one again gives the same handle and comparing
  // handles is enough.
  if (icon) box->exclamation = icon == LoadIconA(nullptr, IDI_EXCLAMATION);
  char text[1024] = "";
  GetWindowTextA(child, text, sizeof text);
  if (text[0] && box->text.empty()) box->text = text;
  return TRUE;
}

struct BoxSearch {
  HWND found;
};

// "#32770" is the window class of system dialogs, message boxes included. Returning FALSE ends the
// enumeration at the first visible one.
BOOL CALLBACK FindBox(HWND window, LPARAM context) {
  char className[32] = "";
  GetClassNameA(window, className, sizeof className);
  if (strcmp(className, "#32770") != 0 || !IsWindowVisible(window)) return TRUE;
  reinterpret_cast<BoxSearch*>(context)->found = window;
  return FALSE;
}

}  // namespace

// The window is checked as well as the code, because both test windows share one window procedure.
// The item text arrives as a pointer and is copied at once, so it need not outlive the message.
void StepTest::Notified(HWND window, WPARAM code, LPARAM value) {
  if (window == main_ && code == kInstallationFinished) finished_ = true;
  if (window == page_ && code == kItemText)
    itemTexts_.push_back(reinterpret_cast<const char*>(value));
}

void StepTest::SetUp() {
  // A test may run the step more than once, each time in a fresh set-up.
  finished_ = false;
  boxes_.clear();
  itemTexts_.clear();
  CoInitialize(nullptr);
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  root_ = std::string(temp) + "cg_system_changes";
  // A run that broke off may have left the tree behind, and CreateDirectoryA fails on a folder
  // that exists. The registry entries below are cleared beforehand for the same reason.
  test::RemoveTree(root_);
  ASSERT_TRUE(CreateDirectoryA(root_.c_str(), nullptr));
  install_ = root_ + "\\App";
  programs_ = root_ + "\\Programs";
  ASSERT_TRUE(CreateDirectoryA(install_.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA(programs_.c_str(), nullptr));
  SHDeleteKeyA(HKEY_CURRENT_USER, kTestKey);
  SHDeleteKeyA(HKEY_LOCAL_MACHINE, (std::string(kUninstallKey) + "\\" + kStepTitle).c_str());
  SHDeleteValueA(HKEY_LOCAL_MACHINE, kRunOnceKey, kStepTitle);

  InstallSession& session = Session();
  ZeroMemory(&session, sizeof session);
  ResetRunState();
  SetLanguage(0);
  // This supplies the temporary paths that the uninstall record, the folder values and the
  // information file below are built on.
  ASSERT_EQ(0, CreateInstallTempFiles(&session.files));
  AttachUninstallRecord(&session.record, session.files.uninstallRecord, session.files.sourceList,
                        reinterpret_cast<FileHandle>(session.files.sourceListFile));
  FolderValues& folders = session.folders;
  // Comes before the scratch folders are copied in, so that those are the values the step finds.
  FillMachineFolders(&folders);
  strcpy(folders.programMenu, programs_.c_str());
  strcpy(folders.installDir, install_.c_str());
  DrivePart(folders.installDir, folders.installDrive, kTextSize);
  strcpy(folders.tempDir, session.files.tempFolder);
  strcpy(folders.userTempDir, session.files.workFolder);
  strcpy(session.productTitle, kStepTitle);
  SetProductTitle(kStepTitle);
  strcpy(session.wizardStamp, "Cg 도장");
  std::string runtimeCopy = root_ + "\\CGinst27.exe";
  PlaceProgram(runtimeCopy);
  strcpy(session.runtimePath, runtimeCopy.c_str());
  // The install start writes the information file; an empty one is a
  // package without any optional page.
  std::ofstream(session.files.installInfo, std::ios::binary) << "[General]\r\n";

  RegisterTestClass(kPageClass);
  RegisterTestClass(kMainClass);
  // Off the screen: the shared display's other tests read boxes from it.
  page_ = CreateWindowA(kPageClass, "page", WS_POPUP, -3000, -3000, 100, 100, nullptr, nullptr,
                        GetModuleHandleA(nullptr), nullptr);
  main_ = CreateWindowA(kMainClass, "main", WS_POPUP, -3000, -3000, 100, 100, nullptr, nullptr,
                        GetModuleHandleA(nullptr), nullptr);
  ASSERT_TRUE(page_ && main_);
  session.mainWindow = main_;
  SetCurrentPage(page_);
  // Set last, when both window handles that Notified compares against are known.
  running = this;
}

void StepTest::TearDown() {
  // Cleared first, so that messages sent while the windows are destroyed no longer reach the test.
  running = nullptr;
  SetCurrentPage(nullptr);
  if (page_) DestroyWindow(page_);
  if (main_) DestroyWindow(main_);
  // A class can be unregistered only after its last window is gone, and the next SetUp registers
  // it anew.
  UnregisterClassA(kPageClass, GetModuleHandleA(nullptr));
  UnregisterClassA(kMainClass, GetModuleHandleA(nullptr));
  InstallSession& session = Session();
  // The copies for the restart lie in the after-restart folder.
  std::string bitmapCopy = ProfileText(session.files.endInstallInfo, "Window", "WizardBitmap");
  if (bitmapCopy != "<missing>") DeleteFileA(bitmapCopy.c_str());
  std::string runOnce = RegistryText(HKEY_LOCAL_MACHINE, kRunOnceKey, kStepTitle);
  size_t argument = runOnce.find(" -i");
  // The file's path starts 65 characters after the " -i". With " -i" found at 20 it starts at 88,
  // and a value of 88 characters or fewer deletes nothing.
  if (argument != std::string::npos && runOnce.size() > argument + 3 + 65)
    DeleteFileA(runOnce.substr(argument + 3 + 65).c_str());
  DeleteFileA(session.files.endInstallInfo);
  RemoveInstallTempFiles(&session.files);
  SHDeleteKeyA(HKEY_CURRENT_USER, kTestKey);
  SHDeleteKeyA(HKEY_LOCAL_MACHINE, (std::string(kUninstallKey) + "\\" + kStepTitle).c_str());
  SHDeleteValueA(HKEY_LOCAL_MACHINE, kRunOnceKey, kStepTitle);
  test::RemoveTree(root_);
  // Only now, since the deletions above still take their paths from the session.
  ZeroMemory(&session, sizeof session);
  ResetRunState();
  CoUninitialize();
}

// A failed ASSERT in a helper such as this one marks the test as failed but returns only from the
// helper; the test body goes on.
void StepTest::Info(const char* section, const char* key, const std::string& value) {
  ASSERT_TRUE(WritePrivateProfileStringA(section, key, value.c_str(), Session().files.installInfo));
}

void StepTest::RunStep() {
  // With three null arguments this call flushes the cached profile file, so what Info wrote is on
  // disk before the step reads it.
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, Session().files.installInfo);
  std::atomic<bool> stop(false);
  // Taken here because inside the lambda the call would give the answering thread's own id, and no
  // box would be found.
  DWORD stepThread = GetCurrentThreadId();
  // Only the answering thread touches this until join, so it needs no lock.
  std::vector<SeenBox> seen;
  HWND page = page_;
  std::thread answerer([&] {
    while (!stop) {
      BoxSearch search = {nullptr};
      EnumThreadWindows(stepThread, FindBox, reinterpret_cast<LPARAM>(&search));
      if (!search.found) {
        Sleep(20);
        continue;
      }
      Sleep(100);  // let the box finish its set-up
      SeenBox box;
      box.window = search.found;
      box.ownedByPage = GetWindow(search.found, GW_OWNER) == page;
      char caption[300] = "";
      GetWindowTextA(search.found, caption, sizeof caption);
      box.caption = caption;
      EnumChildWindows(search.found, CollectStatic, reinterpret_cast<LPARAM>(&box));
      seen.push_back(box);

      DWORD_PTR ignored;
      // Stands for a press of OK. The timeout keeps this thread from hanging for good on a box
      // that does not respond.
      SendMessageTimeoutA(search.found, WM_COMMAND, IDOK, 0, SMTO_NORMAL, 5000, &ignored);
      // Waits up to 250 times 20 ms, five seconds, for the box to close, so that the next round
      // does not record it a second time.
      for (int i = 0; i < 250 && IsWindow(search.found); ++i) Sleep(20);
    }
  });
  RunSystemChanges(page_);
  // The silent-tool worker waits a second before it posts.
  DWORD start = GetTickCount();
  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
  // gives 32. After 60 seconds the loop gives up.
  while (!finished_ && GetTickCount() - start < 60000) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    if (!finished_) MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
  }
  // Must precede join, which would otherwise wait forever. The ASSERT comes after both, because
  // returning with the thread still joinable would end the program.
  stop = true;
  answerer.join();
  boxes_ = seen;
  ASSERT_TRUE(finished_) << "the main window was never told that the installation finished";
}

// For "Shortcut" the count is read from the key ShortcutCount, and a count of 2 reads the keys 1
// and 2. No count gives an empty list; a gap in the numbers gives a "<missing>" entry.
std::vector<std::string> StepTest::Entries(const char* section) {
  const char* record = Session().record.recordPath;
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, record);
  std::vector<std::string> entries;
  std::string countKey = std::string(section) + "Count";
  int count = GetPrivateProfileIntA(section, countKey.c_str(), 0, record);
  for (int number = 1; number <= count; ++number)
    entries.push_back(ProfileText(record, section, std::to_string(number).c_str()));
  return entries;
}

void StepTest::PlaceProgram(const std::string& path) {
  char windows[MAX_PATH];
  GetWindowsDirectoryA(windows, sizeof windows);
  ASSERT_TRUE(CopyFileA((std::string(windows) + "\\notepad.exe").c_str(), path.c_str(), FALSE))
      << path;
}

// Cuts the value at its first null, so the stored terminator does not get into comparisons. Type 0
// is also REG_NONE, so a value of that type reads as missing too.
std::string RegistryText(HKEY root, const std::string& subkey, const char* name) {
  std::string bytes;
  DWORD type = RegistryBytes(root, subkey, name, &bytes);
  if (type == 0) return "<missing>";
  if (type != REG_SZ) return "<not a string>";
  return bytes.substr(0, bytes.find('\0'));
}

// On failure the bytes are left as they were. A value of more than 2048 bytes does not fit the
// buffer and counts as unreadable.
DWORD RegistryBytes(HKEY root, const std::string& subkey, const char* name, std::string* bytes) {
  HKEY key;
  if (RegOpenKeyExA(root, subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
  char data[2048];
  DWORD size = sizeof data;
  DWORD type = 0;
  LONG result = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS) return 0;
  bytes->assign(data, size);
  return type;
}

// A missing file, section or key gives "<missing>", while a key with an empty value gives an empty
// text. Texts are cut at 1023 bytes.
std::string ProfileText(const std::string& file, const char* section, const char* key) {
  char text[1024];
  GetPrivateProfileStringA(section, key, "<missing>", text, sizeof text, file.c_str());
  return text;
}

}  // namespace cg
