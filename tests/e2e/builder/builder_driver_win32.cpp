/*
 * Finds the builder's windows by enumerating the desktop and works its controls with window
 * messages from the test's process. BuilderFolder comes first: it clears the ground and copies the
 * program, then a Builder starts that copy and keeps the process and main window its other methods
 * use, so Started() is checked before them. Each search hands a small struct to an EnumWindows
 * callback, and the loops around the searches repeat until a window is found, the time is up or
 * the process has ended. The store functions need no window, since they read the file.
 */
#include "tests/e2e/builder/builder_driver.h"

#include <commctrl.h>

#include "tests/support/win32/package_maker.h"
#include "tests/support/win32/remove_tree.h"
#include "tests/support/win32/unmanaged_windows.h"

namespace cg::test {

namespace {

constexpr char kMainTitle[] = "Cargomaker";
constexpr DWORD kPollMs = 20;
// The main window's page tabs: a top-level window with it is the builder's.
constexpr int kPageTabs = 1007;
constexpr int kProjectList = 1002;

std::string ClassOf(HWND window) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

struct MainSearch {
  DWORD processId;
  HWND found;
};

// Returning FALSE ends the enumeration at the first match, and TRUE goes on to the next window.
// Without a match, found keeps the null it was set to.
BOOL CALLBACK FindMain(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<MainSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && IsWindowVisible(window) && GetDlgItem(window, kPageTabs) &&
      WindowCaption(window) == kMainTitle) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

struct CaptionSearch {
  DWORD processId;
  // Points at the caller's string, which must live until EnumWindows returns.
  const std::string* caption;
  HWND found;
};

// Message boxes have the dialog class "#32770" too, so the class alone would not keep out a box
// with the same caption.
BOOL CALLBACK FindCaption(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<CaptionSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && IsWindowVisible(window) && ClassOf(window) == "#32770" &&
      !IsMessageBox(window) && WindowCaption(window) == *search->caption) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

std::string BuiltProgram() { return HostProgram(CG_CARGOMKR_EXE); }

namespace {

// Only one builder runs at a time: one that an earlier case left running
// (ended by its timeout before it could close it) would take this case's
// start as a second one and hold files of its folder.
void EndLeftoverBuilders() {
  for (DWORD id : FindProcesses("CargoMkr.exe")) {
    // SYNCHRONIZE is what allows the wait below; PROCESS_TERMINATE alone would not.
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
    if (!process) continue;
    TerminateProcess(process, 1);
    // TerminateProcess returns before the process is gone, and until then it can hold files that
    // RemoveTree is about to delete.
    WaitForSingleObject(process, 10000);
    CloseHandle(process);
  }
}

}  // namespace

BuilderFolder::BuilderFolder(const std::string& name) : path_("C:\\cg_builder\\" + name) {
  EndLeftoverBuilders();
  LeaveWindowsUnmanaged("CargoMkr.exe");
  CreateDirectoryA("C:\\cg_builder", nullptr);
  RemoveTree(path_);
  // Creating the folder fails if the old one is still there, so ready_ also tells that the removal
  // worked.
  ready_ = CreateDirectoryA(path_.c_str(), nullptr) &&
           CopyFileA(BuiltProgram().c_str(), Program().c_str(), FALSE);
}

BuilderFolder::~BuilderFolder() { RemoveTree(path_); }

Builder::Builder(const BuilderFolder& folder, const std::string& arguments)
    : Builder(folder.Program(), arguments) {}

Builder::Builder(const std::string& program, const std::string& arguments)
    : process_(std::make_unique<StartedProcess>("\"" + program + "\"" +
                                                (arguments.empty() ? "" : " " + arguments))) {
  if (!process_->Started()) return;
  DWORD start = GetTickCount();
  while (!window_ && GetTickCount() - start < kPageWaitMs) {
    MainSearch search = {process_->Id(), nullptr};
    EnumWindows(FindMain, reinterpret_cast<LPARAM>(&search));
    window_ = search.found;
    DWORD code = 0;
    // A builder that has already exited will show no window, so the constructor gives up at once
    // instead of using the whole time-out.
    if (!window_ && process_->WaitForExit(&code, 0)) return;
    if (!window_) Sleep(kPollMs);
  }
}

Builder::~Builder() = default;

// Only children of the dialog class are counted, so tabs, lists and buttons between the pages do
// not shift the index. The order is the sibling order of the windows; an index past the last page
// gives null.
HWND Builder::Page(int index) const {
  int seen = 0;
  for (HWND child = GetWindow(window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (ClassOf(child) != "#32770") continue;
    if (seen++ == index) return child;
  }
  return nullptr;
}

// Tries indexes 0 to 8 and skips those without a page; -1 means that no page is visible.
int Builder::ShownPage() const {
  for (int i = 0; i < 9; ++i)
    if (HWND page = Page(i); page && IsWindowVisible(page)) return i;
  return -1;
}

bool Builder::ShowPage(int index) const {
  // The tab that takes the focus is the one chosen, as with the arrow keys.
  SendDlgItemMessageA(window_, kPageTabs, TCM_SETCURFOCUS, WPARAM(index), 0);
  DWORD start = GetTickCount();
  while (ShownPage() != index) {
    if (GetTickCount() - start > kPageWaitMs) return false;
    Sleep(kPollMs);
  }
  return true;
}

std::vector<std::string> Builder::Projects() const {
  // Texts of another process's list come across whole in UTF-16.
  std::vector<std::string> names;
  HWND list = GetDlgItem(window_, kProjectList);
  int count = int(SendMessageW(list, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    wchar_t wide[300] = L"";
    SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(wide));
    char text[600] = "";
    // The names are turned into the ANSI code page so that they compare equal to the tests' narrow
    // strings; -1 converts up to and including the terminator.
    WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    names.push_back(text);
  }
  return names;
}

std::string Builder::SelectedProject() const {
  HWND list = GetDlgItem(window_, kProjectList);
  int index = int(SendMessageA(list, CB_GETCURSEL, 0, 0));
  std::vector<std::string> names = Projects();
  // With nothing selected CB_GETCURSEL answers -1, which gives an empty name.
  return index >= 0 && index < int(names.size()) ? names[size_t(index)] : std::string();
}

bool Builder::ChooseProject(const std::string& name) const {
  std::vector<std::string> names = Projects();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] != name) continue;
    HWND list = GetDlgItem(window_, kProjectList);
    // CB_SETCURSEL sends no notification to the parent, so the builder learns of the choice only
    // from the WM_COMMAND below.
    SendMessageA(list, CB_SETCURSEL, i, 0);
    SendMessageA(window_, WM_COMMAND, MAKEWPARAM(kProjectList, CBN_SELENDOK),
                 reinterpret_cast<LPARAM>(list));
    return true;
  }
  return false;
}

bool Builder::SelectListRows(HWND list, const std::vector<int>& rows) const {
  // The list reads its item from the builder's own memory.
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, process_->Id());
  if (!process) return false;
  void* remote = VirtualAllocEx(process, nullptr, sizeof(LVITEMA), MEM_COMMIT, PAGE_READWRITE);
  bool done = remote != nullptr;
  // Each call copies the item into the builder and then has the list read it there. Once a step
  // fails, or if no remote memory was given, done stays false and the remaining calls do nothing.
  auto setState = [&](int row, UINT state) {
    LVITEMA item = {};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = state;
    done = done && WriteProcessMemory(process, remote, &item, sizeof item, nullptr) &&
           SendMessageA(list, LVM_SETITEMSTATE, WPARAM(row), reinterpret_cast<LPARAM>(remote));
  };
  // Row -1 means all rows, so this clears the old selection and focus first. Rows {3, 5} then
  // leave 3 selected and focused, and 5 only selected.
  setState(-1, 0);
  for (size_t i = 0; i < rows.size(); ++i)
    setState(rows[i], LVIS_SELECTED | (i == 0 ? LVIS_FOCUSED : 0));
  // SendMessage returns after the list has handled the message, so the remote item is no longer in
  // use here.
  if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  return done;
}

int Builder::FocusedControl() const {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  DWORD thread = GetWindowThreadProcessId(window_, nullptr);
  // GetFocus sees only the calling thread's windows, so the focus of the builder's thread is asked
  // for this way.
  if (!GetGUIThreadInfo(thread, &info) || !info.hwndFocus) return 0;
  HWND focus = info.hwndFocus;
  HWND parent = GetParent(focus);
  // The field inside a combo box is a child window with a number of its own; the tests know the
  // number of the list.
  if (ClassOf(focus) == "Edit" && parent && ClassOf(parent) == "ComboBox") focus = parent;
  return GetDlgCtrlID(focus);
}

bool Builder::WaitForFocus(int control, DWORD timeoutMs) const {
  DWORD start = GetTickCount();
  while (FocusedControl() != control) {
    if (GetTickCount() - start > timeoutMs) return false;
    Sleep(kPollMs);
  }
  return true;
}

HWND Builder::WaitForDialog(const std::string& caption, DWORD timeoutMs) const {
  DWORD start = GetTickCount();
  // The search comes before the time check, so even a time-out of 0 looks once.
  for (;;) {
    CaptionSearch search = {process_->Id(), &caption, nullptr};
    EnumWindows(FindCaption, reinterpret_cast<LPARAM>(&search));
    if (search.found) return search.found;
    DWORD code = 0;
    if (GetTickCount() - start > timeoutMs || process_->WaitForExit(&code, 0)) return nullptr;
    Sleep(kPollMs);
  }
}

namespace {

struct ControlSearch {
  DWORD processId;
  int control;
  HWND found;
};

// Unlike FindCaption this does not shut out message boxes; the control's number alone tells the
// dialogs apart.
BOOL CALLBACK FindDialogWith(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<ControlSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && IsWindowVisible(window) && ClassOf(window) == "#32770" &&
      GetDlgItem(window, search->control)) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

HWND Builder::WaitForDialogWith(int control, DWORD timeoutMs) const {
  DWORD start = GetTickCount();
  for (;;) {
    ControlSearch search = {process_->Id(), control, nullptr};
    EnumWindows(FindDialogWith, reinterpret_cast<LPARAM>(&search));
    if (search.found) return search.found;
    DWORD code = 0;
    if (GetTickCount() - start > timeoutMs || process_->WaitForExit(&code, 0)) return nullptr;
    Sleep(kPollMs);
  }
}

bool Builder::WaitForBox(SeenBox* seen, DWORD timeoutMs) const {
  return cg::test::WaitForBox(*process_, seen, timeoutMs);
}

bool Builder::NoBoxWithin(DWORD timeoutMs) const {
  SeenBox seen;
  return !cg::test::WaitForBox(*process_, &seen, timeoutMs);
}

int Builder::Close() {
  // Posting returns at once, so a builder that asks something while closing cannot block the test
  // here; the wait below is bounded.
  PostMessageA(window_, WM_CLOSE, 0, 0);
  DWORD code = 0;
  if (!process_->WaitForExit(&code, kPageWaitMs)) return -2;
  return int(code);
}

void TypeKeys(HWND field, const std::string& text) {
  HWND edit = ClassOf(field) == "ComboBox" ? FindWindowExA(field, nullptr, "Edit", nullptr) : field;
  // The loop takes unsigned bytes because a signed char above 127 would be sign-extended into a
  // wrong character code. A Korean letter goes as one message for each of its bytes.
  for (unsigned char c : text) SendMessageA(edit, WM_CHAR, c, 1);
}

void ChooseListEntry(HWND dialog, int list, int index) {
  HWND control = GetDlgItem(dialog, list);
  // This selects without notifying the dialog, so CBN_SELCHANGE is sent by hand.
  SendMessageA(control, CB_SETCURSEL, index, 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(control));
}

std::pair<int, int> EditSelection(HWND list) {
  DWORD both = DWORD(SendMessageA(list, CB_GETEDITSEL, 0, 0));
  // The low word is the start and the high word the end: 0x00050002 gives {2, 5}.
  return {int(LOWORD(both)), int(HIWORD(both))};
}

BarState ReadProgressBar(HWND progressDialog) {
  BarState state;
  HWND bar = FindWindowExA(progressDialog, nullptr, "CGPB", nullptr);
  // Without a bar found stays false and both numbers 0, so a caller checks found before it trusts
  // them.
  if (!bar) return state;
  // The bar keeps what it shows in its window's extra bytes: done, total.
  state.found = true;
  state.done = uint32_t(GetWindowLongA(bar, 0));
  state.total = uint32_t(GetWindowLongA(bar, 4));
  return state;
}

std::vector<std::string> SectionLines(const std::string& store, const std::string& section) {
  std::vector<std::string> lines;
  std::string bytes = ReadFileBytes(store);
  bool inside = false;
  size_t at = 0;
  while (at < bytes.size()) {
    size_t end = bytes.find('\n', at);
    // A last line without a line feed runs to the end of the file; at then passes the size and the
    // loop ends.
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    at = end + 1;
    if (!line.empty() && line[0] == '[') {
      // Any line that starts with '[' opens or closes the section, and the whole line must match,
      // letter case included. If a section appears twice, the lines of both are returned.
      inside = line == "[" + section + "]";
      continue;
    }
    if (inside && !line.empty()) lines.push_back(line);
  }
  return lines;
}

std::string StoreValue(const std::string& store, const std::string& section,
                       const std::string& key) {
  // Comparing with the "=" included keeps "Title" from matching "Title2=x". The first match wins,
  // and a missing key gives the same empty string as an empty value.
  for (const std::string& line : SectionLines(store, section))
    if (line.compare(0, key.size() + 1, key + "=") == 0) return line.substr(key.size() + 1);
  return std::string();
}

}  // namespace cg::test
