/*
 * Runs modal dialogs by routing the system's callback to virtual methods of a C++ object. DoModal
 * passes the object's address through the dialog's creation parameter; Procedure stores it in the
 * window at WM_INITDIALOG and looks it up for each later message. Initialisation triggers a data
 * exchange that binds controls and fills them, and a later UpdateData(true) reads texts back. The
 * main window and title are process-wide, and message boxes draw on both.
 */
#include "manager/dialogs/dialog.h"

#include <commdlg.h>

namespace cg {
namespace dialogs {

namespace {

HWND gMainWindow = nullptr;
const char* gTitle = "";

}  // namespace

HINSTANCE Application::Instance() { return GetModuleHandleA(nullptr); }
const char* Application::Title() { return gTitle; }
// Only the pointer is kept, so the title's characters must outlive every later use.
void Application::SetTitle(const char* title) { gTitle = title; }
HWND Application::MainWindow() { return gMainWindow; }
void Application::SetMainWindow(HWND window) { gMainWindow = window; }

int MessageBoxText(const std::string& text, UINT type) {
  return MessageBoxA(Application::MainWindow(), text.c_str(), Application::Title(), type);
}

void DataExchange::Bind(int id, Control* control) const {
  // Binding happens only while loading, so a control wrapper has no window until the first
  // UpdateData(false).
  if (!saving_) control->Attach(GetDlgItem(dialog_->Handle(), id));
}

void DataExchange::Text(int id, std::string* value) const {
  HWND control = GetDlgItem(dialog_->Handle(), id);
  // With no such control in the dialog, the value is left untouched in both directions.
  if (!control) return;
  if (saving_) {
    Control c;
    c.Attach(control);
    *value = c.Text();
  } else {
    SetWindowTextA(control, value->c_str());
  }
}

INT_PTR Dialog::DoModal() {
  return DialogBoxParamA(Application::Instance(), MAKEINTRESOURCEA(templateId_), owner_, Procedure,
                         reinterpret_cast<LPARAM>(this));
}

void Dialog::UpdateData(bool saving) { DoDataExchange(DataExchange(this, saving)); }

bool Dialog::OnInitDialog() {
  UpdateData(false);
  // Returning true lets the system give focus to the default control; an override that sets focus
  // itself returns false.
  return true;
}

bool Dialog::OnCommand(int id, int, HWND) {
  if (id == IDOK) {
    OnOK();
    return true;
  }
  if (id == IDCANCEL) {
    OnCancel();
    return true;
  }
  return false;
}

bool Dialog::OnMessage(UINT, WPARAM, LPARAM, INT_PTR*) { return false; }

INT_PTR CALLBACK Dialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages such as WM_SETFONT arrive before WM_INITDIALOG, when the slot is still zero; the null
  // check further down leaves them to the system.
  Dialog* dialog = reinterpret_cast<Dialog*>(GetWindowLongPtrA(window, DWLP_USER));
  if (message == WM_INITDIALOG) {
    dialog = reinterpret_cast<Dialog*>(lParam);
    SetWindowLongPtrA(window, DWLP_USER, lParam);
    // The handle must be set before OnInitDialog, because the data exchange it starts finds
    // controls through Handle().
    dialog->window_ = window;
    return dialog->OnInitDialog() ? TRUE : FALSE;
  }
  if (!dialog) return FALSE;
  switch (message) {
    case WM_COMMAND:
      return dialog->OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam))
                 ? TRUE
                 : FALSE;
    case WM_CLOSE:
      dialog->OnClose();
      return TRUE;
    default: {
      INT_PTR result = 0;
      if (!dialog->OnMessage(message, wParam, lParam, &result)) return FALSE;
      // These few answer through the procedure's own result.
      if (message == WM_QUERYDRAGICON || message == WM_VKEYTOITEM || message == WM_CHARTOITEM ||
          message == WM_COMPAREITEM ||
          (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC))
        return result;
      // For other messages a dialog procedure's return value only says whether it handled the
      // message; the actual result travels in DWLP_MSGRESULT.
      SetWindowLongPtrA(window, DWLP_MSGRESULT, result);
      return TRUE;
    }
  }
}

FileDialog::FileDialog(bool open, const char* defaultExtension, const std::string& fileName,
                       DWORD flags, const char* filter, HWND owner)
    : open_(open),
      extension_(defaultExtension),
      path_(fileName),
      filter_(filter),
      flags_(flags),
      owner_(owner) {
  // The system wants each piece ended with a zero byte and a second one at
  // the end; '|' never occurs inside a description or a pattern.
  for (char& c : filter_)
    if (c == '|') c = '\0';
  // For example, "Setup|*.exe|" becomes two zero-ended pieces, and this extra zero closes the
  // list.
  filter_.push_back('\0');
}

INT_PTR FileDialog::DoModal() {
  char file[MAX_PATH];
  // The buffer is both the suggested name and the place for the answer; lstrcpynA cuts a longer
  // name to MAX_PATH - 1 bytes and always terminates it.
  lstrcpynA(file, path_.c_str(), sizeof file);
  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner_;
  ofn.hInstance = Application::Instance();
  ofn.lpstrFilter = filter_.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file;
  ofn.lpstrTitle = title_.empty() ? nullptr : title_.c_str();
  ofn.Flags = flags_ | OFN_EXPLORER;
  ofn.lpstrDefExt = extension_.c_str();
  BOOL chosen = open_ ? GetOpenFileNameA(&ofn) : GetSaveFileNameA(&ofn);
  // Cancelling and a dialog error both end here, with path_ still holding the earlier name.
  if (!chosen) return IDCANCEL;
  path_ = file;
  return IDOK;
}

}  // namespace dialogs
}  // namespace cg
