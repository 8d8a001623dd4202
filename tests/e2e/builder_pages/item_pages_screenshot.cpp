// Holds CargoMkr.exe's item pages, with items in them, and each item dialog
// still while take_screenshots.sh captures it. The builder runs from a
// folder of its own with a store whose project fills every list. For each
// shot it writes "name WxH+X+Y" to C:\cg_shot_ready<N> and waits for
// C:\cg_shot_done<N>; C:\cg_shot_end says that all shots are taken. Not a
// test.
#include <stdio.h>
#include <windows.h>

#include <string>

#include "builder/ui/resource_ids.h"
#include "tests/support/win32/wizard_driver.h"

namespace cg::test {
namespace {

// Run copies the builder into the folder, fills its store, starts it and steps through its tabs
// with posted key messages. Each of the four list pages gives three shots, the page itself, its
// add dialog and its modify dialog, and two more pages give one each, 14 in all. Every shot goes
// through Shoot, which numbers it and blocks until the matching done file appears. A failed shot
// does not stop the later ones; it only turns the final result to failure.
constexpr char kFolder[] = "C:\\cg_item_shots";
// Raised before use, so the first shot is number 1. A missing window returns before the increment
// and uses up no number.
int shot = 0;

// The constant false lets a caller report and give up in one return statement.
bool Fail(const std::string& what) {
  fprintf(stderr, "item_pages_screenshot: %s\n", what.c_str());
  return false;
}

// A short write counts as failure, and the handle is closed either way.
bool WriteText(const std::string& path, const std::string& text) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok =
      WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr) && written == text.size();
  CloseHandle(file);
  return ok;
}

// Waits until the window has painted, then hands it to the script.
bool Shoot(const std::string& name, HWND window) {
  if (!window) return Fail("no window for " + name);
  SetForegroundWindow(window);
  Sleep(1000);
  RECT rect;
  GetWindowRect(window, &rect);
  ++shot;
  char text[256];
  // A window from (10, 20) to (650, 500) gives "name 640x480+10+20".
  snprintf(text, sizeof text, "%s %ldx%ld+%ld+%ld\n", name.c_str(), rect.right - rect.left,
           rect.bottom - rect.top, rect.left, rect.top);
  std::string ready = "C:\\cg_shot_ready" + std::to_string(shot);
  std::string done = "C:\\cg_shot_done" + std::to_string(shot);
  // The text is written under a temporary name and then renamed, so whoever waits for the ready
  // file never finds it half written. MoveFileA does not replace an existing file, so a ready file
  // left from an earlier run makes the shot fail.
  if (!WriteText(ready + ".tmp", text) || !MoveFileA((ready + ".tmp").c_str(), ready.c_str()))
    return Fail("cannot write " + ready);
  // 600 rounds of 100 ms, so about a minute for each shot.
  for (int i = 0; i < 600; ++i, Sleep(100))
    if (GetFileAttributesA(done.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
  return Fail("no screenshot taken of " + name);
}

// The store is given with its full path, because the profile functions look for a bare file name
// in the Windows folder.
void Key(const char* section, const char* key, const std::string& value) {
  std::string store = std::string(kFolder) + "\\CargoMkr.prj";
  WritePrivateProfileStringA(section, key, value.c_str(), store.c_str());
}

// A project that fills every list, with files that exist in the prefix.
void WriteStore() {
  std::string src = std::string(kFolder) + "\\Src";
  CreateDirectoryA(src.c_str(), nullptr);
  char windows[MAX_PATH] = "";
  GetWindowsDirectoryA(windows, sizeof windows);
  std::string w = windows;
  WriteText(src + "\\데모.exe", "MZ");
  WriteText(src + "\\설명서.txt", "text");
  Key("WindowPos", "XPos", "0");
  Key("WindowPos", "YPos", "0");
  Key("Project", "ActiveProject", "Project1");
  Key("Project", "Project1", "데모 프로젝트");
  const char* p = "Project1";
  Key(p, "Title", "데모 앱");
  Key(p, "SourceFolder", src);
  Key(p, "Shortcut", "1");
  Key(p, "ProgramGroupName", "데모 앱");
  Key(p, "Shortcut1", "데모 앱," + src + "\\데모.exe,{ProgramGroup},{TargetDir},,/start");
  Key(p, "Shortcut2", "설명서," + src + "\\설명서.txt,{ProgramGroup}\\도움말,,,");
  Key(p, "Shortcut3", "메모장," + w + "\\notepad.exe,{DeskTop},{WinDir},,");
  Key(p, "MiscFile", "1");
  Key(p, "MiscFile1", w + "\\system32\\msvcrt.dll,{WinSysDir},1,2,1,0,0");
  Key(p, "MiscFile2", w + "\\system32\\ole32.dll,{WinSysDir},0,2,1,1,0");
  Key(p, "MiscFile3", w + "\\win.ini,Data,3,0,0,0,0");
  Key(p, "Registry", "1");
  Key(p, "Registry1", "0,0,2,Software\\데모\\App,Path,1,{InstallDir}");
  Key(p, "Registry2", "1,0,1,Software\\데모\\App,RunCount,2,0");
  Key(p, "Registry3", "0,1,0,.demo,,0,");
  Key(p, "Registry4", "0,0,2,Software\\데모\\App,Key,3,01 02 0a");
  Key(p, "Ini", "1");
  Key(p, "Ini1", "0,0,{WinIni},데모,Path,{InstallDir}");
  Key(p, "Ini2", "1,1,app.ini,Options,Installed,{InstallDate}");
  Key(p, "SilentTool", "1");
  Key(p, "SilentToolPath", "{InstallDir}\\setup\\prepare.exe");
  Key(p, "SilentToolArg", "/quiet {InstallDir}");
  Key(p, "HideWizardWindow", "1");
  Key(p, "RunApp", "1");
  Key(p, "RunAppPath", src + "\\데모.exe");
  Key(p, "Uninstall", "1");
  Key(p, "CPLUninstallName", "데모 앱");
  Key(p, "UninstallShortcutName", "데모 앱 제거");
}

// Polls for up to about 30 seconds. On a timeout it returns null, which Shoot reports as a missing
// window and CloseDialog ignores.
HWND WaitForCaption(DWORD processId, const std::string& caption) {
  for (int i = 0; i < 300; ++i, Sleep(100)) {
    HWND page = FindPage(processId);
    if (page && WindowCaption(page) == caption) return page;
  }
  return nullptr;
}

// The visible page of the main window.
HWND ShownPage(HWND main) {
  // Goes through the direct children only. "#32770" is the window class of Windows dialogs, and
  // the visibility check passes over pages that are hidden.
  for (HWND child = GetWindow(main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    char name[16] = "";
    GetClassNameA(child, name, sizeof name);
    if (lstrcmpA(name, "#32770") == 0 && IsWindowVisible(child)) return child;
  }
  return nullptr;
}

// The next tab, as the arrow key on the focused tab control gives it.
HWND NextTab(HWND main) {
  HWND tabs = GetDlgItem(main, IDC_PAGE_TABS);
  PostMessageA(tabs, WM_KEYDOWN, VK_RIGHT, 0);
  // Bits 30 and 31 are set as in a real key release: the key was down before and is now going up.
  PostMessageA(tabs, WM_KEYUP, VK_RIGHT, 0xC0000000);
  // Posted messages return at once, so the builder needs time to change pages before the visible
  // one is looked up.
  Sleep(500);
  return ShownPage(main);
}

// The list's first row selected from the keyboard, then "수정": the modify
// dialog on it.
void OpenModify(HWND page, int list, int edit) {
  PostMessageA(GetDlgItem(page, list), WM_KEYDOWN, VK_HOME, 0);
  // Lets the builder take in the selection before the click that depends on it.
  Sleep(300);
  ClickButton(page, edit);
}

// Clicks cancel at rounds 0, 10, 20, 30 and 40, so a click that came too early is repeated about
// once a second. It gives up after some five seconds without reporting it, and a null dialog ends
// the loop at once.
void CloseDialog(HWND dialog) {
  for (int i = 0; dialog && i < 50 && IsWindow(dialog) && IsWindowVisible(dialog); ++i) {
    if (i % 10 == 0) ClickButton(dialog, IDC_ITEM_CANCEL);
    Sleep(100);
  }
}

// One list page with its control ids, the captions by which its two dialogs are found, and the
// names of its three shots.
struct ListPage {
  const char* pageShot;
  int add;
  int edit;
  int list;
  const char* addCaption;
  const char* addShot;
  const char* modifyCaption;
  const char* modifyShot;
};

bool Run() {
  CreateDirectoryA(kFolder, nullptr);
  std::string program = std::string(kFolder) + "\\CargoMkr.exe";
  if (!CopyFileA(CG_CARGOMKR_EXE, program.c_str(), FALSE)) return Fail("cannot copy CargoMkr.exe");
  // The store has to be complete before the builder starts and reads it.
  WriteStore();
  StartedProcess builder("\"" + program + "\"");
  HWND main = WaitForCaption(builder.Id(), "Cargomaker");
  if (!main) return Fail("no main window");
  SetFocus(GetDlgItem(main, IDC_PAGE_TABS));
  // With TRUE as the last argument the first one is the handle of the control to focus. The
  // message is posted so that the dialog changes its focus on its own thread.
  PostMessageA(main, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(main, IDC_PAGE_TABS)),
               TRUE);
  Sleep(300);
  // Three steps lead from the page shown at the start to the first entry of pages. The entries
  // must stay in tab order, since the loop below moves on by one tab per entry.
  for (int i = 0; i < 3; ++i) NextTab(main);
  const ListPage pages[] = {
      {"builder_shortcuts", IDC_SHORTCUTS_ADD, IDC_SHORTCUTS_EDIT, IDC_SHORTCUTS_LIST,
       "단축 아이콘 추가", "builder_shortcut_add", "단축 아이콘 수정", "builder_shortcut_modify"},
      {"builder_other_files", IDC_OTHER_FILES_ADD, IDC_OTHER_FILES_EDIT, IDC_OTHER_FILES_LIST,
       "기타 화일 추가", "builder_other_file_add", "기타 화일 수정", "builder_other_file_modify"},
      {"builder_registry", IDC_REGISTRY_ADD, IDC_REGISTRY_EDIT, IDC_REGISTRY_LIST,
       "레지스트리 항목 추가", "builder_registry_item_add", "레지스트리 항목 수정",
       "builder_registry_item_modify"},
      {"builder_ini", IDC_INI_ADD, IDC_INI_EDIT, IDC_INI_LIST, "INI 항목 추가",
       "builder_ini_item_add", "INI 항목 수정", "builder_ini_item_modify"},
  };
  bool ok = true;
  for (const ListPage& page : pages) {
    HWND shown = ShownPage(main);
    // Shoot stands left of the && so that it runs even when an earlier shot has failed; the same
    // holds for the shots below.
    ok = Shoot(page.pageShot, main) && ok;
    ClickButton(shown, page.add);
    HWND dialog = WaitForCaption(builder.Id(), page.addCaption);
    ok = Shoot(page.addShot, dialog) && ok;
    CloseDialog(dialog);
    OpenModify(shown, page.list, page.edit);
    dialog = WaitForCaption(builder.Id(), page.modifyCaption);
    ok = Shoot(page.modifyShot, dialog) && ok;
    CloseDialog(dialog);
    // The dialogs and the list have had the focus since, so it goes back to the tabs before the
    // next arrow key.
    PostMessageA(main, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(main, IDC_PAGE_TABS)),
                 TRUE);
    Sleep(300);
    NextTab(main);
  }
  // The loop's last NextTab has already left the list pages, so this shot needs no step of its
  // own.
  ok = Shoot("builder_run", main) && ok;
  NextTab(main);
  ok = Shoot("builder_uninstall", main) && ok;
  PostCloseCommand(main);
  DWORD code = 0;
  // Waits at most ten seconds for the builder to end; neither a timeout nor the exit code changes
  // the result.
  builder.WaitForExit(&code, 10000);
  return ok;
}

}  // namespace
}  // namespace cg::test

int main() {
  bool ok = cg::test::Run();
  // Written after success and failure alike, so that the waiting script ends in both cases.
  cg::test::WriteText("C:\\cg_shot_end", ok ? "ok" : "failed");
  return ok ? 0 : 1;
}
