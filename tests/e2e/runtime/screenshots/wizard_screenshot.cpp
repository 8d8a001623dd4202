// Holds each window of an installation and an uninstallation still while
// take_screenshots.sh captures it: packages in Korean and English are made
// with cgbuild.exe and worked through page by page. For each shot it writes
// "name WxH+X+Y" to C:\cg_shot_ready<N> and waits for C:\cg_shot_done<N>;
// C:\cg_shot_end says that all shots are taken. Not a test.
#include <stdio.h>
#include <windows.h>

#include <string>

#include "runtime/resources/resource_ids.h"
#include "tests/support/win32/package_maker.h"
#include "tests/support/win32/wizard_driver.h"

namespace cg::test {
namespace {

// Number of the latest shot, shared by both language runs. Shoot raises it before naming its
// files, so the first pair ends in 1, and the second language carries the count on instead of
// reusing numbers.
int shot = 0;

// Carries the question into the EnumWindows callback and the answer back out; found stays null
// when no window matched.
struct WindowSearch {
  DWORD processId;
  int id;
  HWND found;
};

// TRUE lets the enumeration go on and FALSE ends it, so the first match is the one kept.
BOOL CALLBACK CheckWindow(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<WindowSearch*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // The owner is compared first, so an equal control id in another program's window cannot match.
  // GetDlgItem looks at direct children only.
  if (owner != search->processId || !IsWindowVisible(window) || !GetDlgItem(window, search->id))
    return TRUE;
  search->found = window;
  return FALSE;
}

// A visible top-level window of the process with control id (the runtime's
// dialogs stand over its pages, so the topmost page is not always the one).
HWND WaitForWindowWithControl(DWORD processId, int id) {
  // About a minute of polling. The pause sits in the loop's step, so a window that is already
  // there is returned without delay.
  for (int i = 0; i < 600; ++i, Sleep(100)) {
    WindowSearch search = {processId, id, nullptr};
    // EnumWindows returns only after its last callback, so a pointer to the local search is
    // enough. Its result says nothing here, as it is also zero when the callback stops early;
    // found decides.
    EnumWindows(CheckWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found) return search.found;
  }
  return nullptr;
}

// The result is false every time, so that callers can report and leave in one return statement.
bool Fail(const std::string& what) {
  fprintf(stderr, "wizard_screenshot: %s\n", what.c_str());
  return false;
}

// Waits until the window has painted, then hands it to the script.
bool Shoot(const std::string& name, HWND window, bool wholeScreen = false) {
  // Timed-out waits arrive here as null, which lets Run pass their results on unchecked and click
  // only after the shot succeeded.
  if (!window) return Fail("no window for " + name);
  SetForegroundWindow(window);
  // A fixed pause, not a test for painting. The rectangle is read after it, once the window has
  // come to the front.
  Sleep(1200);
  RECT rect;
  if (wholeScreen) {
    rect = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  } else {
    GetWindowRect(window, &rect);
  }
  ++shot;
  char text[256];
  // A window from (100, 50) to (600, 400) gives "name 500x350+100+50".
  snprintf(text, sizeof text, "%s %ldx%ld+%ld+%ld\n", name.c_str(), rect.right - rect.left,
           rect.bottom - rect.top, rect.left, rect.top);
  std::string ready = "C:\\cg_shot_ready" + std::to_string(shot);
  std::string done = "C:\\cg_shot_done" + std::to_string(shot);
  // Written under a temporary name and then renamed, so the script never finds a ready file with
  // half its text. MoveFileA does not replace an existing file: a ready file left over with this
  // number makes the shot fail.
  if (!WriteFileBytes(ready + ".tmp", text) || !MoveFileA((ready + ".tmp").c_str(), ready.c_str()))
    return Fail("cannot write " + ready);
  // Only the existence of the done file counts, not its content. The caller must leave the window
  // alone until this returns.
  for (int i = 0; i < 600; ++i, Sleep(100))
    if (GetFileAttributesA(done.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
  return Fail("no screenshot taken of " + name);
}

struct Language {
  const char* suffix;  // of the file names
  // Goes into the package as its Language key and also picks the sample texts and the button
  // caption awaited at the end: 0 is Korean, anything else English.
  int code;
  const char* title;
  const char* iAgree;
};

// Installs first, then uninstalls through the command that the installation registered. The first
// missing window or shot ends the run with false.
bool Run(const std::string& scratch, const Language& language) {
  std::string src = scratch + "\\src";
  CreateDirectoryA(scratch.c_str(), nullptr);
  CreateDirectoryA(src.c_str(), nullptr);
  CreateDirectoryA((src + "\\bin").c_str(), nullptr);
  WriteFileBytes(src + "\\readme.txt", "Sample application\r\n");
  WriteFileBytes(src + "\\bin\\sample.ini", "[Sample]\r\nMode=1\r\n");
  WriteFileBytes(
      scratch + "\\license.txt",
      language.code == 0
          ? "이 프로그램의 사용 조건입니다.\r\n\r\n1. 누구나 자유롭게 쓸 수 있습니다.\r\n"
          : "License terms of the sample application.\r\n\r\n1. Anyone may use it.\r\n");
  WriteFileBytes(scratch + "\\before.txt", language.code == 0
                                               ? "설치하기 전에 읽어 주세요.\r\n"
                                               : "Please read this before installing.\r\n");
  std::string title = language.title;
  // LicenseInfo and PreInfo bring the two pages between welcome and folder that are walked below.
  // CPLUninstallName equals the title, under which the uninstall entry is looked up later.
  MadePackage package = BuildPackage(scratch, {{"Title", title},
                                               {"Language", std::to_string(language.code)},
                                               {"SourceFolder", src},
                                               {"DefInstallFolder", "{ProgramFiles}\\CgScreens"},
                                               {"OutputFolder", scratch},
                                               {"OutputFilename", "setup.exe"},
                                               {"WizardStamp", "Cargomaker"},
                                               {"Background", "1"},
                                               {"Header", title},
                                               {"Footer", "Cargomaker"},
                                               {"LicenseInfo", "1"},
                                               {"LicenseInfoPath", scratch + "\\license.txt"},
                                               {"PreInfo", "1"},
                                               {"PreInfoPath", scratch + "\\before.txt"},
                                               {"Uninstall", "1"},
                                               {"UninstallType", "0"},
                                               {"CPLUninstall", "1"},
                                               {"CPLUninstallName", title},
                                               {"ShortcutUninstall", "0"}});
  if (!package.built) return Fail("cgbuild: " + package.output);
  std::string s = language.suffix;

  auto process = StartInstallation(package.setupPath);
  if (!process) return Fail("the installation did not start");
  HWND welcome = WaitForPage(*process);
  // The same window twice: first the whole screen, for the background behind it, then the page
  // alone.
  if (!Shoot("runtime_background" + s, welcome, true) || !Shoot("runtime_welcome" + s, welcome))
    return false;
  ClickButton(welcome, IDC_NEXT);
  HWND license = WaitForPage(*process, kPageWaitMs, welcome);
  if (!Shoot("runtime_license" + s, license)) return false;
  ClickButton(license, IDC_PREV);
  Sleep(300);
  ClickButton(license, IDC_NEXT);
  HWND information = WaitForPage(*process, kPageWaitMs, license);
  if (!Shoot("runtime_information" + s, information)) return false;
  ClickButton(information, IDC_NEXT);
  HWND folder = WaitForPage(*process, kPageWaitMs, information);
  if (!Shoot("runtime_folder" + s, folder)) return false;
  // An existing file at the destination holds the progress page with the
  // replace dialog over it.
  std::string target = "C:\\Program Files\\CgScreens";
  // Has to be the folder that DefInstallFolder yields, since the folder page is accepted
  // unchanged.
  CreateDirectoryA(target.c_str(), nullptr);
  WriteFileBytes(target + "\\readme.txt", "older\r\n");
  ClickButton(folder, IDC_INSTALL);
  HWND progress = WaitForPage(*process, kPageWaitMs, folder);
  HWND replace = WaitForWindowWithControl(process->Id(), IDC_EXISTS_TEXT);
  if (!Shoot("runtime_replace" + s, replace)) return false;
  // The progress page waits behind the dialog: shown alone for a moment.
  ShowWindow(replace, SW_HIDE);
  // The result is kept until the dialog is visible again, as the click that follows needs it.
  bool shown = Shoot("runtime_progress" + s, progress);
  ShowWindow(replace, SW_SHOW);
  if (!shown) return false;
  ClickButton(replace, IDC_YES_BUTTON);
  HWND finish = WaitForWindowWithControl(process->Id(), IDC_FINISH_TEXT);
  if (progress && !Shoot("runtime_finish" + s, finish)) return false;
  ClickButton(finish, IDC_OK_BUTTON);
  DWORD exitCode = 0;
  // The installer has to end before its registry entry is read.
  process->WaitForExit(&exitCode);

  // The uninstaller, with a file the installation did not make in a folder
  // that it made.
  WriteFileBytes(target + "\\bin\\notes.txt", "mine\r\n");
  std::string command;
  HKEY key;
  std::string entry = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + title;
  // The key is named after the title, so the English run opens the one ending in "\Sample". A
  // missing key or value leaves the command empty, which is reported below.
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, entry.c_str(), 0, KEY_READ, &key) == 0) {
    char value[1024] = "";
    DWORD size = sizeof value;
    RegQueryValueExA(key, "UninstallString", nullptr, nullptr, reinterpret_cast<BYTE*>(value),
                     &size);
    command = value;
    RegCloseKey(key);
  }
  if (command.empty()) return Fail("no uninstall entry");
  StartedProcess uninstaller(command);
  SeenBox ask;
  if (!WaitForBox(uninstaller, &ask)) return Fail("no uninstall question");
  AnswerBox(ask.window, IDYES);
  HWND remove = WaitForWindowWithControl(uninstaller.Id(), IDC_DELETE_REASON);
  if (!Shoot("runtime_delete" + s, remove)) return false;
  ClickButton(remove, IDC_YES_BUTTON);
  HWND page = WaitForWindowWithControl(uninstaller.Id(), IDC_UNINSTALL_TEXT);
  // The button changes from abort to the confirming caption when the removal is over, so the shot
  // shows the finished state. After about a minute the shot is taken regardless; a null page skips
  // the loop and fails in Shoot.
  for (int i = 0; i < 600 && page; ++i, Sleep(100))
    if (ControlText(page, IDC_UNINSTALL_ABORT) == (language.code == 0 ? "확인" : "Ok")) break;
  if (!Shoot("runtime_uninstall" + s, page)) return false;
  ClickButton(page, IDC_UNINSTALL_ABORT);
  uninstaller.WaitForExit(&exitCode);
  // The folder was there before the installation, so it stays.
  DeleteFileA((target + "\\readme.txt").c_str());
  // RemoveDirectoryA removes only an empty folder, hence the file goes first.
  RemoveDirectoryA(target.c_str());
  return true;
}

}  // namespace
}  // namespace cg::test

int main() {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  // The suffix keeps shots and scratch folders apart: "runtime_welcome" and "runtime_welcome_ko".
  const cg::test::Language languages[] = {{"", 1, "Sample", "I Agree"},
                                          {"_ko", 0, "견본", "동의함"}};
  bool ok = true;
  // Once a run fails, ok short-circuits and the remaining language is skipped.
  for (const auto& language : languages)
    ok = ok && cg::test::Run(std::string(temp) + "cg screens" + language.suffix, language);
  // Written after a failure too, so the script learns of the end either way.
  cg::test::WriteFileBytes("C:\\cg_shot_end", ok ? "ok" : "failed");
  return ok ? 0 : 1;
}
