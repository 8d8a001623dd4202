#include "tests/support/win32/uninstall_fixture.h"

#include <fstream>
#include <sstream>

#include "runtime/resources/resource_ids.h"
#include "runtime/uninstall/uninstall_file.h"
#include "tests/support/win32/dialog_search.h"

namespace cg::test {

bool PathExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

RecordBuilder::RecordBuilder(const std::string& tempFolder) {
  OpenUninstallRecord(&record_, tempFolder.c_str());
}

RecordBuilder::~RecordBuilder() { CloseUninstallRecord(&record_); }

void RecordBuilder::Add(UninstallList list, const std::string& entry) {
  AddUninstallEntry(&record_, list, entry.c_str());
}

void RecordBuilder::AddSource(const std::string& path, bool replacedExisting) {
  AddSourceFile(&record_, path.c_str(), replacedExisting ? 1 : 0);
}

void RecordBuilder::SetType(int uninstallType) { WriteUninstallType(&record_, uninstallType); }

void RecordBuilder::SetTool(const std::string& path, const std::string& arguments) {
  WriteUninstallSilentTool(&record_, path.c_str(), arguments.c_str());
}

void RecordBuilder::SetStamp(const std::string& stamp) {
  WriteWizardStamp(&record_, stamp.c_str());
}

std::string RecordBuilder::WriteInto(const std::string& folder, const std::string& title,
                                     bool english, const std::string& bitmap) {
  char path[kTextSize] = "";
  WizardBitmapBytes bytes = {bitmap.empty() ? nullptr : bitmap.data(),
                             static_cast<uint32_t>(bitmap.size())};
  if (WriteUninstallFile(folder.c_str(), title.c_str(), english ? 1 : 0, &record_, bytes, path))
    return "";
  return path;
}

namespace {

// The box answered last goes away a little later; until then it is no new
// box, and its texts may already be gone.
HWND answeredBox = nullptr;

HWND FindDialogWith(int id) {
  for (HWND window : DialogsOf(GetCurrentProcessId())) {
    if (id != 0 && GetDlgItem(window, id) == nullptr) continue;
    if (id == 0xFFFF &&
        ((!GetDlgItem(window, IDOK) && !GetDlgItem(window, IDYES)) || window == answeredBox))
      continue;
    return window;
  }
  return nullptr;
}

// Waits while handling what the system sends this thread: a window of the
// runtime that goes away tells every thread of the process, and a thread
// that does not listen holds it up.
void Pump(DWORD ms) {
  DWORD start = GetTickCount();
  do {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  } while (GetTickCount() - start < ms);
}

}  // namespace

// A message box has its text as control 0xFFFF and an OK or a Yes button;
// the line of a page has the number 0xFFFF too, but no such button.
HWND WaitForDialogWith(int id, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    HWND found = FindDialogWith(id);
    if (found || GetTickCount() - start > timeoutMs) return found;
    Pump(20);
  }
}

bool WaitForBox(SeenBox* box, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    HWND found = WaitForDialogWith(0xFFFF, timeoutMs);
    if (!found) return false;
    // A box that has just appeared may not hold its text yet.
    Pump(100);
    ReadBox(found, box);
    if (IsWindow(found) && !box->text.empty()) return true;
    if (GetTickCount() - start > timeoutMs) return false;
  }
}

bool WaitForText(HWND dialog, int id, const std::string& text, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  while (ControlText(dialog, id) != text) {
    if (GetTickCount() - start > timeoutMs) return false;
    Pump(20);
  }
  return true;
}

void Press(HWND dialog, int id) {
  if (GetDlgItem(dialog, 0xFFFF) && (GetDlgItem(dialog, IDOK) || GetDlgItem(dialog, IDYES)))
    answeredBox = dialog;
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

bool NoDialogShown() { return FindDialogWith(0) == nullptr; }

UiThread::UiThread(std::function<void()> body)
    : done_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
  thread_ = std::thread([this, body] {
    body();
    SetEvent(done_);
  });
}

UiThread::~UiThread() {
  for (int i = 0; i < 600 && WaitForSingleObject(done_, 0) == WAIT_TIMEOUT; ++i) {
    Pump(50);
    if (i < 200) continue;  // the normal end comes by itself
    HWND left = FindDialogWith(0);
    if (!left) continue;
    // No, OK, keep the file; a page is closed only once it is done.
    const int answers[] = {IDNO, IDOK, IDC_NO_BUTTON};
    for (int id : answers) {
      if (GetDlgItem(left, id)) {
        Press(left, id);
        break;
      }
    }
  }
  HWND page = FindDialogWith(IDC_UNINSTALL_TEXT);
  if (page && WaitForSingleObject(done_, 0) == WAIT_TIMEOUT) Press(page, IDC_UNINSTALL_ABORT);
  while (WaitForSingleObject(done_, 0) == WAIT_TIMEOUT) Pump(50);
  thread_.join();
  CloseHandle(done_);
}

}  // namespace cg::test
