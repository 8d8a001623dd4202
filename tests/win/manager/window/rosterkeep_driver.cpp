/*
 * Runs Rosterkeep as a child process and works it from outside, through window messages to its
 * main dialog and controls. Start comes first, as it fills the process and window handles the
 * other methods use. A command that opens a dialog is posted, so the caller can go on to find the
 * dialog by its title, fill or answer it and wait until it is gone; OpenStoreInPane chains these
 * steps. A command that opens none can be sent instead, which returns when its work is done.
 */
#include "rosterkeep_driver.h"

#include <cstring>

#include "manager/window/resource_ids.h"

namespace cg {
namespace testing {

const char kManagerTitle[] = "Cargomaker 프로젝트 매니저";

namespace {

std::string ProgramPath() {
  std::string path = std::string("Z:") + CG_ROSTERKEEP;
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

// Carries the search terms into FindDialog and the result back out; found stays null when no
// window matches. Both exclude and besides name windows to pass over.
struct DialogSearch {
  const char* title;
  HWND exclude, besides;
  DWORD process;
  HWND found;
};

// TRUE moves on to the next window, FALSE stops at the first match. The process id keeps out a
// window of the same title from another program, and "#32770" is the system's dialog class. The
// title is read last, because asking for it sends a message that waits on the window's own thread.
BOOL CALLBACK FindDialog(HWND window, LPARAM lParam) {
  DialogSearch* search = reinterpret_cast<DialogSearch*>(lParam);
  char className[32];
  GetClassNameA(window, className, sizeof className);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (window == search->exclude || window == search->besides || process != search->process ||
      !IsWindowVisible(window) || std::strcmp(className, "#32770") != 0)
    return TRUE;
  if (RosterkeepDriver::WindowText(window) != search->title) return TRUE;
  search->found = window;
  return FALSE;
}

// Adds one line for each static control to the string behind lParam, and returns TRUE so that the
// enumeration covers all children.
BOOL CALLBACK CollectStaticTexts(HWND window, LPARAM lParam) {
  char className[32];
  GetClassNameA(window, className, sizeof className);
  if (lstrcmpiA(className, "Static") == 0) {
    std::string* texts = reinterpret_cast<std::string*>(lParam);
    *texts += RosterkeepDriver::WindowText(window);
    *texts += '\n';
  }
  return TRUE;
}

}  // namespace

RosterkeepDriver::~RosterkeepDriver() {
  if (process_.hProcess) {
    // A zero timeout only asks whether the process still runs. One left over from a failed test is
    // ended and waited for, so it does not live on into the next test.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(process_.hProcess, 99);
      WaitForSingleObject(process_.hProcess, 10000);
    }
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }
}

bool RosterkeepDriver::Start() {
  std::string commandLine = "\"" + ProgramPath() + "\"";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process_))
    return false;
  WaitForInputIdle(process_.hProcess, 20000);
  // Up to 200 rounds of about 100 ms, some 20 seconds in all. While window_ is null the search
  // excludes nothing, so it can find the main window itself; later calls skip that window.
  for (int i = 0; i < 200 && !window_; ++i) {
    window_ = WaitForDialog(kManagerTitle, 100);
  }
  return window_ != nullptr;
}

int RosterkeepDriver::Close() {
  PostMessageA(window_, WM_CLOSE, 0, 0);
  // -2 stands for a program still running after 20 seconds, apart from the exit code returned
  // otherwise.
  if (WaitForSingleObject(process_.hProcess, 20000) != WAIT_OBJECT_0) return -2;
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return int(code);
}

std::string RosterkeepDriver::WindowText(HWND window) {
  char text[1024] = "";
  // WM_GETTEXT is used because GetWindowText does not read the text of a control in another
  // process. Texts are cut at 1023 bytes.
  SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

std::string RosterkeepDriver::Text(int id) const { return WindowText(Control(id)); }

std::vector<std::string> RosterkeepDriver::Items(int listId) const {
  // Item texts of another process's list box are fetched in UTF-16, which
  // the system carries across whole.
  std::vector<std::string> items;
  HWND list = Control(listId);
  int count = int(SendMessageW(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    wchar_t wide[300] = L"";
    SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(wide));
    char text[600] = "";
    WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    items.push_back(text);
  }
  return items;
}

std::vector<int> RosterkeepDriver::Selected(int listId) const {
  std::vector<int> selected;
  HWND list = Control(listId);
  int count = int(SendMessageA(list, LB_GETCOUNT, 0, 0));
  // LB_GETSEL gives a positive value for a selected item, 0 for an unselected one and -1 on error,
  // so only the first counts.
  for (int i = 0; i < count; ++i)
    if (SendMessageA(list, LB_GETSEL, i, 0) > 0) selected.push_back(i);
  return selected;
}

void RosterkeepDriver::Select(int listId, const std::vector<int>& items) const {
  HWND list = Control(listId);
  // Index -1 applies to the whole list, clearing the old selection first.
  SendMessageA(list, LB_SETSEL, FALSE, -1);
  for (int item : items) SendMessageA(list, LB_SETSEL, TRUE, item);
  // A list box does not notify its parent of a selection made by message, so the notification is
  // sent by hand for the window to react as to a user's click.
  SendMessageA(window_, WM_COMMAND, MAKEWPARAM(listId, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
}

void RosterkeepDriver::DoubleClick(int listId) const {
  PostMessageA(window_, WM_COMMAND, MAKEWPARAM(listId, LBN_DBLCLK),
               reinterpret_cast<LPARAM>(Control(listId)));
}

void RosterkeepDriver::Click(int id) const {
  // Posted, because a sent click would not return until a modal dialog opened by it had closed,
  // leaving nobody to answer that dialog.
  PostMessageA(window_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(Control(id)));
}

void RosterkeepDriver::ClickAndFinish(int id) const {
  // Sent, so the command's handler has run to its end on return. With a button that opens a modal
  // dialog this would block.
  SendMessageA(window_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(Control(id)));
}

HWND RosterkeepDriver::WaitForDialog(const std::string& title, DWORD timeout, HWND besides) const {
  // The loop tests the time at its end, so even a timeout of 0 searches once. The unsigned
  // difference of ticks stays right when the counter wraps.
  DWORD start = GetTickCount();
  do {
    DialogSearch search = {title.c_str(), window_, besides, process_.dwProcessId, nullptr};
    EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
    if (search.found) {
      Sleep(200);  // let it finish its own start-up
      return search.found;
    }
    Sleep(50);
  } while (GetTickCount() - start < timeout);
  return nullptr;
}

bool RosterkeepDriver::WaitUntilGone(HWND dialog, DWORD timeout) const {
  DWORD start = GetTickCount();
  // A dialog that is hidden but not yet destroyed counts as gone.
  while (IsWindow(dialog) && IsWindowVisible(dialog)) {
    if (GetTickCount() - start > timeout) return false;
    Sleep(50);
  }
  // The command that opened the dialog finishes before the next message.
  SendMessageA(window_, WM_NULL, 0, 0);
  return true;
}

void RosterkeepDriver::ChooseFile(HWND fileDialog, const std::string& path) const {
  // The file name box of the system's dialog (a combo box in the newer look,
  // an edit box in the older one).
  HWND name = GetDlgItem(fileDialog, 0x47C);
  if (!name) name = GetDlgItem(fileDialog, 0x480);
  SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
  PostMessageA(fileDialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(fileDialog, IDOK)));
}

std::string RosterkeepDriver::DialogTexts(HWND dialog) {
  std::string texts;
  EnumChildWindows(dialog, CollectStaticTexts, reinterpret_cast<LPARAM>(&texts));
  return texts;
}

void RosterkeepDriver::Answer(HWND dialog, int button) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

// The pane must be 1 or 2. False means the file dialog did not appear or did not close in time.
bool OpenStoreInPane(const RosterkeepDriver& driver, int pane, const std::string& path,
                     bool create) {
  const char* titles[2][2] = {{"프로젝트 화일 열기 (창 1)", "프로젝트 화일 열기 (창 2)"},
                              {"새 프로젝트 화일 만들기 (창 1)", "새 프로젝트 화일 만들기 (창 2)"}};
  int buttons[2][2] = {{IDC_OPEN_PANE1, IDC_OPEN_PANE2}, {IDC_NEW_PANE1, IDC_NEW_PANE2}};
  // create picks the row and pane - 1 the column: create true with pane 2 reads [1][1], the "new"
  // button and title of the second pane.
  driver.Click(buttons[create][pane - 1]);
  HWND dialog = driver.WaitForDialog(titles[create][pane - 1]);
  if (!dialog) return false;
  driver.ChooseFile(dialog, path);
  return driver.WaitUntilGone(dialog);
}

}  // namespace testing
}  // namespace cg
