#include "tests/win/runtime/wizard/wizard_fixture.h"

#include <chrono>

#include "platform/file_system.h"
#include "runtime/resources/resource_ids.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/start/main_window.h"
#include "runtime/system/machine_folders.h"
#include "runtime/ui/current_page.h"
#include "runtime/ui/page_notifications.h"
#include "runtime/wizard/wizard_state.h"
#include "tests/support/win32/dialog_search.h"

namespace cg::test {

namespace {

// At file level because the window procedure is a plain callback without access to the fixture;
// SetUp empties it for each test.
std::vector<std::pair<int, LPARAM>> posted;

LRESULT CALLBACK StandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kPageNotification) {
    posted.emplace_back(static_cast<int>(wParam), lParam);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// A message box of this process: a dialog with the text control 0xFFFF and
// without the stamp text that every page has.
HWND FindBox() {
  for (HWND window : DialogsOf(GetCurrentProcessId()))
    if (GetDlgItem(window, 0xFFFF) != nullptr && GetDlgItem(window, IDC_STAMP_TEXT) == nullptr)
      return window;
  return nullptr;
}

}  // namespace

BoxAnswer::BoxAnswer(std::vector<int> buttons) {
  // A message box keeps the test's thread inside SendMessage until it is answered, so the search
  // needs a thread of its own, started at once. The buttons are copied, since the constructor's
  // argument is gone before the thread ends.
  seen_ = std::async(std::launch::async, [this, buttons] {
    std::vector<SeenBox> seen;
    // Until stopped, and a while after that so a box coming up just then
    // is still answered.
    for (int i = 0; i < 600 && seen.size() < buttons.size(); ++i) {
      HWND found = FindBox();
      if (!found) {
        // The stop flag counts only when no box is up, so a box already showing is still answered.
        // Without a stop the search gives up after about 600 times 25 ms, 15 seconds.
        if (stop_) break;
        Sleep(25);
        continue;
      }
      SeenBox box;
      ReadBox(found, &box);
      seen.push_back(box);
      // The box has just been added to the list, so its index is the size less one: the first box
      // gets buttons[0].
      PostMessageA(found, WM_COMMAND, buttons[seen.size() - 1], 0);
      // Waits up to 2 seconds for the box to go away; otherwise the next round could find the same
      // box and use up another button on it.
      for (int j = 0; j < 200 && IsWindow(found); ++j) Sleep(10);
    }
    return seen;
  });
}

BoxAnswer::~BoxAnswer() {
  stop_ = true;
  // After WaitAll() the future is no longer valid and must not be waited on. In the other case the
  // thread still uses this object and has to end first.
  if (seen_.valid()) seen_.wait();
}

SeenBox BoxAnswer::Wait() {
  std::vector<SeenBox> all = WaitAll();
  return all.empty() ? SeenBox{} : all.front();
}

std::vector<SeenBox> BoxAnswer::WaitAll() {
  stop_ = true;
  // get() empties the future, so Wait() or WaitAll() can be called only once for each BoxAnswer.
  return seen_.get();
}

void WizardFixture::SetUp() {
  char temp[MAX_PATH] = "";
  GetTempPathA(sizeof temp, temp);
  folder_ = std::string(temp) + "cg 마법사 " + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(GetTickCount());
  ASSERT_TRUE(CreateDirectoryA(folder_.c_str(), nullptr));
  installInfo_ = folder_ + "\\setup.ini";
  record_ = folder_ + "\\record.ini";

  ResetRunState();
  InstallSession& session = Session();
  // Session and wizard state are shared by the whole process; zeroing them keeps an agreement or a
  // text of one test out of the next. Everything filled in below has to come after this.
  ZeroMemory(&session, sizeof session);
  ZeroMemory(&Wizard(), sizeof(WizardState));
  lstrcpyA(session.files.installInfo, installInfo_.c_str());
  FillMachineFolders(&session.folders);
  lstrcpyA(session.folders.installFileDir, folder_.c_str());
  AttachUninstallRecord(&session.record, record_.c_str(), "", 0);
  lstrcpyA(session.productTitle, "Word Pro");
  lstrcpyA(session.wizardStamp, "Acme Soft");
  SetInfo("General", "Title", "Word Pro");
  SetLanguage(1);
  SetProductTitle("Word Pro");

  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = StandInProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "CGWizardStandIn";
  // The class stays registered for the life of the process, so later tests fail to register it
  // again and simply use the existing one.
  RegisterClassA(&windowClass);
  main_ = CreateWindowExA(0, "CGWizardStandIn", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(main_, nullptr);
  session.mainWindow = main_;
  posted.clear();
}

void WizardFixture::TearDown() {
  // The page goes before the main window that owns it, and the pumping that follows drains what is
  // left in the queue.
  if (CurrentPage() && IsWindow(CurrentPage())) DestroyWindow(CurrentPage());
  SetCurrentPage(nullptr);
  if (IsWindow(main_)) DestroyWindow(main_);
  Pump(20);
  // With section, key and value null this call flushes the cached copy of the file, here before
  // the folder is deleted.
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, installInfo_.c_str());
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, record_.c_str());
  FolderDeleteTree(folder_.c_str());
  ResetRunState();
}

void WizardFixture::SetInfo(const char* section, const char* key, const char* value) {
  WritePrivateProfileStringA(section, key, value, installInfo_.c_str());
}

void WizardFixture::Pump(int milliseconds) {
  // The loop below takes the signed difference, so it also works when the tick count wraps: an end
  // of 5 and a current count of 0xFFFFFFFB leave 10 ms.
  DWORD end = GetTickCount() + milliseconds;
  do {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchRunMessage(&message);
    Sleep(5);
  } while (static_cast<int>(end - GetTickCount()) > 0);
}

bool WizardFixture::PumpUntil(bool (*predicate)(), int milliseconds) {
  for (int waited = 0; waited < milliseconds; waited += 20) {
    if (predicate()) return true;
    Pump(20);
  }
  // One last look, as the final round pumped after its check.
  return predicate();
}

HWND WizardFixture::Open(int templateId, DLGPROC procedure, LPARAM param) {
  HWND page = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId), main_,
                                 procedure, param);
  EXPECT_NE(page, nullptr);
  return page;
}

std::string WizardFixture::Text(HWND page, int id) const {
  char text[1024] = "";
  if (id == 0)
    GetWindowTextA(page, text, sizeof text);
  else
    GetDlgItemTextA(page, id, text, sizeof text);
  return text;
}

SeenBox WizardFixture::Click(HWND page, int id, int answer) {
  // Has to exist before the message is sent, because SendMessageA returns only when a box shown by
  // the page has been closed.
  BoxAnswer box(answer);
  SendMessageA(GetDlgItem(page, id), BM_CLICK, 0, 0);
  return box.Wait();
}

SeenBox WizardFixture::Close(HWND page, int answer) {
  BoxAnswer box(answer);
  SendMessageA(page, WM_CLOSE, 0, 0);
  return box.Wait();
}

std::vector<std::pair<int, LPARAM>> WizardFixture::Posted() {
  Pump(20);
  return posted;
}

}  // namespace cg::test
