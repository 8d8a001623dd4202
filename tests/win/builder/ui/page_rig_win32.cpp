/*
 * Runs a settings page on an interface thread of its own and lets the test's thread drive it. The
 * constructor starts the thread and waits for ready_, which Run sets once it has tried to create
 * the window and the page, so the test reads window_ and page_ only after that. Sent messages have
 * done their work when they return, while posted ones need Settle or one of the polling waits.
 * Both threads use the General page's fields, which a mutex guards. The destructor ends the
 * message loop and waits for Run to clean up.
 */
#include "tests/win/builder/ui/page_rig.h"

#include <commctrl.h>
#include <shellapi.h>

#include "builder/ui/resource_ids.h"
#include "builder/ui/window_messages.h"
#include "settings/schema.h"
#include "tests/support/win32/unmanaged_windows.h"

namespace cg::test {

namespace {

constexpr char kRigClass[] = "CGTestPageRig";
constexpr DWORD kPollMs = 20;
// Posted to the rig's window behind the messages a test posted before it;
// lParam is the event to set once it arrives.
constexpr UINT kSettleMessage = WM_APP + 1;

LRESULT CALLBACK RigProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kSettleMessage) {
    SetEvent(reinterpret_cast<HANDLE>(lParam));
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

enum class Wanted { kDialog, kBox, kMenu };

struct Search {
  std::string caption;
  Wanted wanted;
  HWND found;
};

// A visible window of this process: a message box, a pop-up menu or the
// dialog with the caption.
BOOL CALLBACK FindOwnWindow(HWND window, LPARAM data) {
  Search* search = reinterpret_cast<Search*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  // EnumWindows goes through the top-level windows of all processes, so foreign and hidden ones
  // are passed over; TRUE asks for the next window.
  if (process != GetCurrentProcessId() || !IsWindowVisible(window)) return TRUE;
  char name[16] = "";
  GetClassNameA(window, name, sizeof name);
  bool matches = false;
  // Menus have the class "#32768" and dialogs "#32770". A message box is a dialog too, so
  // IsMessageBox has to part the two; otherwise a box captioned like the wanted dialog would be
  // taken for it.
  if (search->wanted == Wanted::kMenu)
    matches = lstrcmpA(name, "#32768") == 0;
  else if (lstrcmpA(name, "#32770") == 0)
    matches = search->wanted == Wanted::kBox
                  ? IsMessageBox(window)
                  : !IsMessageBox(window) && WindowCaption(window) == search->caption;
  if (!matches) return TRUE;
  search->found = window;
  return FALSE;
}

HWND FindOwn(Wanted wanted, const std::string& caption = "") {
  Search search = {caption, wanted, nullptr};
  EnumWindows(FindOwnWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

PageRig::PageRig(PageMaker make) : make_(std::move(make)) {
  LeaveOwnWindowsUnmanaged();
  // Both events are of the manual-reset kind and start unset: ready_ stays set once the page has
  // been tried, while settled_ has to be reset by hand for each use.
  ready_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  settled_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  thread_ = CreateThread(nullptr, 0, Thread, this, 0, &threadId_);
  if (thread_) WaitForSingleObject(ready_, 30000);
}

PageRig::~PageRig() {
  if (window_) PostMessageA(window_, WM_CLOSE, 0, 0);
  if (thread_) {
    // WM_CLOSE makes DefWindowProcA destroy the window, but RigProcedure posts no quit message for
    // that, so the loop ends only by this WM_QUIT.
    PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    // Run works on this object's members until it returns, so the thread is awaited before the
    // events are closed and the members go.
    WaitForSingleObject(thread_, 30000);
    CloseHandle(thread_);
  }
  CloseHandle(ready_);
  CloseHandle(settled_);
}

DWORD WINAPI PageRig::Thread(void* rig) {
  static_cast<PageRig*>(rig)->Run();
  return 0;
}

void PageRig::Run() {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = RigProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kRigClass;
  RegisterClassA(&windowClass);
  window_ = CreateWindowExA(0, kRigClass, "Cargomaker", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 40,
                            40, 640, 480, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  SHFILEINFOA info = {};
  // This is the system's shared image list, which must not be destroyed; Run destroys only the two
  // lists it creates itself.
  images_.systemSmall = reinterpret_cast<HIMAGELIST>(
      SHGetFileInfoA("C:\\", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
  images_.registryKinds = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 4, 0);
  images_.iniItems = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 0);
  pageObject_ = make_(*this);
  if (window_ && pageObject_->Create(window_)) {
    page_ = pageObject_->Handle();
    SetWindowPos(page_, nullptr, 8, 8, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(page_, SW_SHOW);
    ShowWindow(window_, SW_SHOW);
  }
  // Set on failure too, so that the constructor need not sit out its 30 seconds; page_ is then
  // null and Ready() returns false.
  SetEvent(ready_);
  MSG message;
  // GetMessageA returns 0 for WM_QUIT and -1 on an error, and both end the loop.
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    // IsDialogMessageA gives the page its dialog keys, such as Tab and the arrows. A message it
    // has handled must not be dispatched a second time.
    if (page_ && IsDialogMessageA(page_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  // The page can reach the image lists through its host, so it goes before them. The class comes
  // last, since it cannot be unregistered while a window of it exists.
  pageObject_.reset();
  if (window_) DestroyWindow(window_);
  ImageList_Destroy(images_.registryKinds);
  ImageList_Destroy(images_.iniItems);
  UnregisterClassA(kRigClass, GetModuleHandleA(nullptr));
}

void PageRig::Load(const std::string& store, const std::string& projectId) {
  ui::ProjectSection section = {store.c_str(), projectId.c_str()};
  // SendMessageA returns only after the page's thread has handled the message, so the pointers
  // into section and the two strings stay valid for as long as the page reads them.
  SendMessageA(page_, WM_USER, ui::kLoadPageCode, reinterpret_cast<LPARAM>(&section));
}

void PageRig::Save(const std::string& store, const std::string& projectId) {
  ui::ProjectSection section = {store.c_str(), projectId.c_str()};
  SendMessageA(page_, WM_USER, ui::kSavePageCode, reinterpret_cast<LPARAM>(&section));
}

void PageRig::SetSourceFolder(const std::string& folder) {
  SetGeneralField(IDC_SOURCE_FOLDER, folder);
}

void PageRig::SetGeneralField(int control, const std::string& text) {
  std::lock_guard<std::mutex> hold(fieldsLock_);
  generalFields_[control] = text;
}

std::string PageRig::ReadPageField(int page, int control) const {
  std::lock_guard<std::mutex> hold(fieldsLock_);
  auto field = generalFields_.find(control);
  // Fields are kept by control number alone, for the General page; another page or a field never
  // set reads as empty.
  return page == kGeneralPage && field != generalFields_.end() ? field->second : std::string();
}

void PageRig::CentreOnMainWindow(HWND dialog) const {
  SetWindowPos(dialog, nullptr, 60, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND PageRig::WaitForDialog(const std::string& caption, DWORD timeoutMs) const {
  DWORD start = GetTickCount();
  for (;;) {
    // The search comes before the look at the clock, so a dialog already open is found whatever
    // the timeout.
    if (HWND dialog = FindOwn(Wanted::kDialog, caption)) return dialog;
    if (GetTickCount() - start > timeoutMs) return nullptr;
    Sleep(kPollMs);
  }
}

bool PageRig::WaitForBox(SeenBox* seen, DWORD timeoutMs) const {
  DWORD start = GetTickCount();
  for (;;) {
    HWND found = FindOwn(Wanted::kBox);
    if (found) {
      seen->window = found;
      seen->caption = WindowCaption(found);
      seen->text = ControlText(found, 0xFFFF);
      return true;
    }
    if (GetTickCount() - start > timeoutMs) return false;
    Sleep(kPollMs);
  }
}

HWND PageRig::WaitForMenu(DWORD timeoutMs) const {
  DWORD start = GetTickCount();
  for (;;) {
    if (HWND menu = FindOwn(Wanted::kMenu)) return menu;
    if (GetTickCount() - start > timeoutMs) return nullptr;
    Sleep(kPollMs);
  }
}

bool PageRig::NoBoxWithin(DWORD timeoutMs) const {
  SeenBox seen;
  // A true result takes the whole timeout, so callers pass a short one. A box that does appear
  // stays open.
  return !WaitForBox(&seen, timeoutMs);
}

bool PageRig::WaitForClosed(HWND dialog, DWORD timeoutMs) const {
  DWORD start = GetTickCount();
  // A dialog that is hidden but not yet destroyed counts as closed as well.
  while (IsWindow(dialog) && IsWindowVisible(dialog)) {
    if (GetTickCount() - start > timeoutMs) return false;
    Sleep(kPollMs);
  }
  return true;
}

int PageRig::FocusedControl() const {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  // GetFocus would answer for the calling thread only, so the interface thread is asked by its id.
  // No focus gives 0.
  if (!GetGUIThreadInfo(threadId_, &info) || !info.hwndFocus) return 0;
  HWND focus = info.hwndFocus;
  char name[16] = "";
  GetClassNameA(GetParent(focus), name, sizeof name);
  // In an editable list the focus lies on the inner edit field, whose parent is the combo box; the
  // number the dialog knows is the parent's.
  if (lstrcmpiA(name, "ComboBox") == 0) focus = GetParent(focus);
  return GetDlgCtrlID(focus);
}

bool PageRig::WaitForFocus(int control, DWORD timeoutMs) const {
  DWORD start = GetTickCount();
  while (FocusedControl() != control) {
    if (GetTickCount() - start > timeoutMs) return false;
    Sleep(kPollMs);
  }
  return true;
}

std::pair<int, int> PageRig::Selection(HWND dialog, int control) const {
  HWND field = GetDlgItem(dialog, control);
  char name[16] = "";
  GetClassNameA(field, name, sizeof name);
  DWORD from = 0, to = 0;
  // A combo box answers only its own message for the selection of its field. The pair is the start
  // and the position behind the end, so a bare caret gives two equal numbers.
  if (lstrcmpiA(name, "ComboBox") == 0)
    SendMessageA(field, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&from),
                 reinterpret_cast<LPARAM>(&to));
  else
    SendMessageA(field, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
  return {int(from), int(to)};
}

void PageRig::Settle() const {
  // Posted messages of one thread arrive in their order, whichever loop (the
  // rig's, a dialog's or a box's) takes them.
  for (int round = 0; round < 2; ++round) {
    // Without the reset the second wait would return at once. The first marker comes behind
    // everything posted before the call; what those messages post while being handled may land
    // behind it, but still comes before the second marker.
    ResetEvent(settled_);
    PostMessageA(window_, kSettleMessage, 0, reinterpret_cast<LPARAM>(settled_));
    WaitForSingleObject(settled_, 10000);
  }
}

int RowCount(HWND list) { return int(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)); }

std::string RowText(HWND list, int row, int column) {
  // The list belongs to another thread of the same process, so it can write straight into this
  // buffer. Longer texts are cut to 1023 characters and the closing null.
  char text[1024] = "";
  LVITEMA item = {};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
  return text;
}

int RowImage(HWND list, int row) {
  LVITEMA item = {};
  item.mask = LVIF_IMAGE;
  item.iItem = row;
  SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  return item.iImage;
}

bool RowSelected(HWND list, int row) {
  return (SendMessageA(list, LVM_GETITEMSTATE, row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

void SelectRows(HWND list, const std::vector<int>& rows) {
  LVITEMA state = {};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  // Index -1 means every row: this clears selection and focus throughout, so that afterwards only
  // the given rows are selected. An empty vector leaves none selected.
  SendMessageA(list, LVM_SETITEMSTATE, WPARAM(-1), reinterpret_cast<LPARAM>(&state));
  state.state = LVIS_SELECTED;
  state.stateMask = LVIS_SELECTED;
  for (int row : rows) SendMessageA(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
}

int TopRow(HWND list) { return int(SendMessageA(list, LVM_GETTOPINDEX, 0, 0)); }

int LastVisibleRow(HWND list) {
  // Counts the whole rows the view has room for, not the rows present: top row 3 and room for 10
  // give 12.
  return TopRow(list) + int(SendMessageA(list, LVM_GETCOUNTPERPAGE, 0, 0)) - 1;
}

bool TypeInto(HWND dialog, int id, const std::string& text) {
  HWND field = GetDlgItem(dialog, id);
  // A user could not type into a disabled field either, so this fails instead of setting the text
  // behind the dialog's back.
  if (!field || !IsWindowEnabled(field)) return false;
  SendMessageA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  char name[16] = "";
  GetClassNameA(field, name, sizeof name);
  // A combo box sends no CBN_EDITCHANGE when its text is set by a message, so the notification is
  // sent by hand, with the code that fits the control's class.
  int code = lstrcmpiA(name, "ComboBox") == 0 ? CBN_EDITCHANGE : EN_CHANGE;
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(field));
  return true;
}

bool ChooseEntry(HWND dialog, int id, int index) {
  HWND field = GetDlgItem(dialog, id);
  if (!field || !IsWindowEnabled(field)) return false;
  SendMessageA(field, CB_SETCURSEL, index, 0);
  // CB_SETCURSEL does not notify the parent, so without this message the dialog would not learn of
  // the choice.
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(field));
  return true;
}

void PressCtrlEnter(HWND dialog) {
  // SendInput types into whichever window is in front, not into a given one.
  SetForegroundWindow(dialog);
  INPUT keys[4] = {};
  // Two presses, then two releases in reverse order, so that Enter goes down and up while Ctrl is
  // held.
  const WORD codes[4] = {VK_CONTROL, VK_RETURN, VK_RETURN, VK_CONTROL};
  for (int i = 0; i < 4; ++i) {
    keys[i].type = INPUT_KEYBOARD;
    keys[i].ki.wVk = codes[i];
    keys[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
  }
  SendInput(4, keys, sizeof keys[0]);
}

std::vector<std::string> MenuEntries(HWND menuWindow) {
  std::vector<std::string> entries;
  // The window handle is not the menu handle; the menu window gives that out itself. If it gives
  // none, the result is empty.
  HMENU menu = reinterpret_cast<HMENU>(SendMessageA(menuWindow, MN_GETHMENU, 0, 0));
  for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
    char text[256] = "";
    // Filled anew for each entry, because the call overwrites cch with the length of the text it
    // found.
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = sizeof text;
    GetMenuItemInfoA(menu, UINT(i), TRUE, &info);
    entries.push_back(info.fType & MFT_SEPARATOR ? "" : text);
  }
  return entries;
}

void ChooseMenuEntry(HWND menuWindow, int index) {
  // The arrow keys pass over separators.
  std::vector<std::string> entries = MenuEntries(menuWindow);
  int steps = 0;
  // Counts the Down presses needed: for index 2 in "A", separator, "B" there are two texts up to
  // it, so two presses, the first of which lands on "A".
  for (int i = 0; i <= index && i < int(entries.size()); ++i)
    if (!entries[size_t(i)].empty()) ++steps;
  // The keys are posted, not sent, because an open menu runs a message loop of its own that takes
  // keys from the queue.
  for (int i = 0; i < steps; ++i) PostMessageA(menuWindow, WM_KEYDOWN, VK_DOWN, 0);
  PostMessageA(menuWindow, WM_KEYDOWN, VK_RETURN, 0);
}

}  // namespace cg::test
