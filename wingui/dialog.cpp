/*
 * Connects a Dialog object to a system dialog window for as long as that window exists. Creation
 * passes the object's pointer to Procedure, which stores it in the window at WM_INITDIALOG and
 * from then on routes messages through Dispatch to the virtual handlers. modal_ has to be set
 * before the window is made, because EndDialog and the WM_NCDESTROY step choose their way of
 * closing by it. window_ is valid only between WM_INITDIALOG and WM_NCDESTROY.
 */
#include "wingui/dialog.h"

#include "wingui/application.h"

namespace cg {
namespace wingui {

Dialog::~Dialog() {
  // A modeless dialog or page that outlives its owner's message loop goes
  // with its object, so its procedure never sees a dead object.
  if (!modal_ && window_ && IsWindow(window_)) DestroyWindow(window_);
}

INT_PTR Dialog::DoModal() {
  modal_ = true;
  INT_PTR code = DialogBoxParamA(Application::Instance(), MAKEINTRESOURCEA(templateId_), owner_,
                                 Procedure, reinterpret_cast<LPARAM>(this));
  window_ = nullptr;
  return code;
}

bool Dialog::Create(HWND parent) {
  modal_ = false;
  // Clears the code of an earlier run, so a window destroyed without EndDialog reports -1.
  endCode_ = -1;
  HWND window =
      CreateDialogParamA(Application::Instance(), MAKEINTRESOURCEA(templateId_),
                         parent ? parent : owner_, Procedure, reinterpret_cast<LPARAM>(this));
  return window != nullptr;
}

INT_PTR Dialog::RunModeless(int show) {
  if (!Create(nullptr)) return -1;
  // Kept in a local because window_ is already null once the window has gone.
  HWND window = window_;
  ShowWindow(window, show);
  Application::RunUntilDestroyed(window);
  return endCode_;
}

void Dialog::EndDialog(INT_PTR code) {
  if (modal_) {
    ::EndDialog(window_, code);
    return;
  }
  // Stored before the window goes: DestroyWindow runs the destroy handlers before it returns, and
  // RunModeless reads the code afterwards.
  endCode_ = code;
  if (window_) DestroyWindow(window_);
}

void Dialog::UpdateData(bool saving) { DoDataExchange(DataExchange(this, saving)); }

bool Dialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

bool Dialog::OnCommand(int id, int, HWND) {
  // The notification code is ignored here. An override that doesn't pass these two ids on to this
  // method loses OnOK and OnCancel.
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

bool Dialog::OnNotify(int, NMHDR*, LRESULT*) { return false; }

bool Dialog::OnMessage(UINT, WPARAM, LPARAM, INT_PTR*) { return false; }

INT_PTR CALLBACK Dialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Dialog* dialog = reinterpret_cast<Dialog*>(GetWindowLongPtrA(window, DWLP_USER));
  if (message == WM_INITDIALOG) {
    dialog = reinterpret_cast<Dialog*>(lParam);
    SetWindowLongPtrA(window, DWLP_USER, lParam);
    // Set here rather than from the creation call's return value, since OnInitDialog already needs
    // window_ to find its controls.
    dialog->window_ = window;
    return dialog->OnInitDialog() ? TRUE : FALSE;
  }
  // Some messages, such as WM_SETFONT, arrive before WM_INITDIALOG, when no object is stored yet;
  // FALSE leaves them to the system.
  if (!dialog) return FALSE;
  return dialog->Dispatch(message, wParam, lParam);
}

INT_PTR Dialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      return OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)) ? TRUE
                                                                                       : FALSE;
    case WM_NOTIFY: {
      LRESULT result = 0;
      NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
      if (!OnNotify(int(header->idFrom), header, &result)) return FALSE;
      // A dialog procedure's return value only says whether the message was handled; the sender's
      // answer travels in DWLP_MSGRESULT.
      SetWindowLongPtrA(window_, DWLP_MSGRESULT, result);
      return TRUE;
    }
    case WM_CLOSE:
      OnClose();
      return TRUE;
    case WM_DESTROY:
      OnDestroy();
      return FALSE;
    case WM_NCDESTROY: {
      HWND window = window_;
      // Cuts the link in both directions, so a late message finds no object and the destructor
      // finds no window to destroy.
      SetWindowLongPtrA(window, DWLP_USER, 0);
      window_ = nullptr;
      // Wakes a message loop that waits for this window to go.
      if (!modal_) PostMessageA(nullptr, WM_NULL, 0, 0);
      return FALSE;
    }
    default: {
      INT_PTR result = 0;
      if (!OnMessage(message, wParam, lParam, &result)) return FALSE;
      // These few answer through the procedure's own result.
      if (message == WM_QUERYDRAGICON || message == WM_VKEYTOITEM || message == WM_CHARTOITEM ||
          message == WM_COMPAREITEM ||
          (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC))
        return result;
      SetWindowLongPtrA(window_, DWLP_MSGRESULT, result);
      return TRUE;
    }
  }
}

}  // namespace wingui
}  // namespace cg
