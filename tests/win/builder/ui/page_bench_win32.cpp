/*
 * Runs one settings page in a plain main window on a thread of its own, while the test's thread
 * drives it. The constructor starts the thread and waits until the page is up or has failed; the
 * destructor closes the main window and joins the thread. Load and Save cross over as sent
 * messages, and the General page's fields are a map under a lock, as both threads use it. The free
 * functions read store files and poll for windows by caption.
 */
#include "tests/win/builder/ui/page_bench.h"

#include <sstream>

#include "builder/ui/resource_ids.h"
#include "builder/ui/window_messages.h"
#include "settings/schema.h"
#include "tests/support/win32/text_files.h"
#include "wingui/application.h"

namespace cg::test {

namespace {

const char kMainClass[] = "CGTESTBENCH";

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    DestroyWindow(window);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Under Xvfb no window manager answers Wine's map and unmap requests; a
// window Wine leaves unmanaged is shown and hidden at once instead of after
// Wine's wait for the manager.
void LeaveWindowsUnmanaged() {
  char program[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, program, sizeof program);
  const char* name = strrchr(program, '\\') ? strrchr(program, '\\') + 1 : program;
  std::string key = std::string("Software\\Wine\\AppDefaults\\") + name + "\\X11 Driver";
  HKEY opened = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                      &opened, nullptr) != ERROR_SUCCESS)
    return;
  // The size 2 counts the letter and its terminator.
  RegSetValueExA(opened, "Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>("N"), 2);
  RegCloseKey(opened);
}

}  // namespace

const StartedProcess& PageBench::Self() {
  // A process's handle ends the process when it goes: this one stays open
  // for the run.
  static const StartedProcess* self = new StartedProcess(GetCurrentProcessId());
  return *self;
}

PageBench::PageBench(PageFactory make) {
  // Before the thread starts, so that the setting is in place when the first window is made.
  LeaveWindowsUnmanaged();
  HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  thread_ = std::thread(&PageBench::Run, this, std::move(make), ready);
  // The event is set on failure too, with page_ still null, so callers check Ready() before they
  // use the page.
  WaitForSingleObject(ready, 30000);
  CloseHandle(ready);
}

PageBench::~PageBench() {
  // Posted rather than destroyed here, because a window can be destroyed only by the thread that
  // created it. Without a main window Run has skipped its message loop, and the join needs no
  // message.
  if (main_) PostMessageA(main_, WM_CLOSE, 0, 0);
  if (thread_.joinable()) thread_.join();
}

// The page's whole life is on this thread: it is created, served with messages and destroyed here,
// as window ownership requires.
void PageBench::Run(PageFactory make, HANDLE ready) {
  WNDCLASSA type = {};
  type.lpfnWndProc = MainProc;
  type.hInstance = wingui::Application::Instance();
  type.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
  type.lpszClassName = kMainClass;
  RegisterClassA(&type);
  // Topmost, so that no window of another test covers the pixels read back.
  HWND main =
      CreateWindowExA(WS_EX_TOPMOST, kMainClass, "Cargomaker", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40,
                      40, 620, 460, nullptr, nullptr, type.hInstance, nullptr);
  wingui::Application::SetMainWindow(main);
  std::unique_ptr<ui::SettingsPage> page = make(*this);
  if (main && page->Create(main)) {
    SetWindowPos(page->Handle(), nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(page->Handle(), SW_SHOW);
    UpdateWindow(main);
    // Set only once both windows exist and before the event, so the constructor's wait hands
    // finished values to the test's thread.
    main_ = main;
    page_ = page->Handle();
  }
  SetEvent(ready);
  if (main_) wingui::Application::RunUntilDestroyed(main_);
  // The page goes before the main window check and before the class is unregistered, which works
  // only when no window of the class is left. The window still exists here only if the page could
  // not be created.
  page.reset();
  if (IsWindow(main)) DestroyWindow(main);
  UnregisterClassA(kMainClass, type.hInstance);
}

void PageBench::SetGeneralField(int control, const std::string& text) {
  std::lock_guard<std::mutex> hold(fieldsLock_);
  generalFields_[control] = text;
}

// Called by the page while the test may be setting a field, so the text is copied out under the
// lock. Other pages and fields never set read as empty.
std::string PageBench::ReadPageField(int page, int control) const {
  if (page != kGeneralPage) return std::string();
  std::lock_guard<std::mutex> hold(fieldsLock_);
  auto field = generalFields_.find(control);
  return field == generalFields_.end() ? std::string() : field->second;
}

void PageBench::WritePageField(int page, int control, const std::string& text) {
  if (page == kGeneralPage) SetGeneralField(control, text);
}

// With the main window at 40,40 to 660,500 and a dialog of 300 by 200, the left edge is (40 + 660
// - 300) / 2 = 200 and the top (40 + 500 - 200) / 2 = 170.
void PageBench::CentreOnMainWindow(HWND dialog) const {
  RECT outer, inner;
  GetWindowRect(main_, &outer);
  GetWindowRect(dialog, &inner);
  int width = inner.right - inner.left, height = inner.bottom - inner.top;
  SetWindowPos(dialog, nullptr, (outer.left + outer.right - width) / 2,
               (outer.top + outer.bottom - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void PageBench::Send(unsigned code, const std::string& store, const std::string& projectId) {
  // The section only points into the caller's strings and lives on this stack. That holds because
  // SendMessageA returns after the page's thread has handled the message; a posted one would find
  // it gone.
  ui::ProjectSection section = {store.c_str(), projectId.c_str()};
  SendMessageA(page_, WM_USER, code, reinterpret_cast<LPARAM>(&section));
}

void PageBench::Load(const std::string& store, const std::string& projectId) {
  Send(ui::kLoadPageCode, store, projectId);
}

void PageBench::Save(const std::string& store, const std::string& projectId) {
  Send(ui::kSavePageCode, store, projectId);
  // Three null names make Windows write out its cached copy of the file, so that SectionLines,
  // which reads the bytes, sees what was saved.
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, store.c_str());
}

bool FileThere(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<std::string> SectionLines(const std::string& store, const std::string& section) {
  // Read from the bytes: the profile functions would trim the values.
  std::istringstream in(ReadTextFile(store));
  std::vector<std::string> lines;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    // getline splits at the line feed and leaves the carriage return of a Windows line ending.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') {
      // The whole header is compared, so [Project10] does not pass for Project1. Any other header
      // ends the section.
      inside = line == "[" + section + "]";
      continue;
    }
    if (inside && !line.empty()) lines.push_back(line);
  }
  return lines;
}

namespace {

struct CaptionSearch {
  const std::string* caption;
  HWND found;
};

BOOL CALLBACK FindCaption(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<CaptionSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char text[512] = "";
  // Only this process's windows count, so a program with the same caption elsewhere on the desktop
  // is not taken. GetWindowTextA gives 0 for an untitled window, which therefore never matches.
  if (owner == GetCurrentProcessId() && IsWindowVisible(window) &&
      GetWindowTextA(window, text, sizeof text) && *search->caption == text) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

HWND FindWithCaption(const std::string& caption) {
  CaptionSearch search = {&caption, nullptr};
  EnumWindows(FindCaption, reinterpret_cast<LPARAM>(&search));
  // EnumWindows also returns FALSE when the callback stops it at a match, so the result is taken
  // from the search and not from the call.
  return search.found;
}

}  // namespace

HWND WaitForCaption(const std::string& caption, DWORD timeoutMs) {
  HWND found = nullptr;
  WaitFor([&] { return (found = FindWithCaption(caption)) != nullptr; }, timeoutMs);
  return found;
}

bool WaitForCaptionGone(const std::string& caption, DWORD timeoutMs) {
  return WaitFor([&] { return FindWithCaption(caption) == nullptr; }, timeoutMs);
}

// The check runs on the caller's thread, at least once even with a time-out of 0, and then about
// every 20 ms. The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to
// 0x10 is 32 ms.
bool WaitFor(const std::function<bool()>& check, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  while (!check()) {
    if (GetTickCount() - start > timeoutMs) return false;
    Sleep(20);
  }
  return true;
}

}  // namespace cg::test
