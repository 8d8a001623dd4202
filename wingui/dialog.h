// A dialog over a resource template: modal, modeless or as a child page of
// another dialog, with virtual handlers for the messages a dialog of the
// programs answers and data exchange between its controls and members.
#pragma once

#include <windows.h>

#include "wingui/data_exchange.h"

namespace cg {
namespace wingui {

class Dialog {
 public:
  Dialog(int templateId, HWND owner) : templateId_(templateId), owner_(owner) {}
  virtual ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // Runs the dialog until it ends; its end code, or -1 when it cannot start.
  INT_PTR DoModal();
  // Creates the dialog without a loop of its own: a modeless dialog, or a
  // child page when the template has the child style. False when it cannot
  // be made. EndDialog then destroys the window.
  bool Create(HWND parent);
  // Creates the dialog, shows it and dispatches messages until it ends
  // (Application::RunUntilDestroyed); its end code, or -1.
  INT_PTR RunModeless(int show);

  HWND Handle() const { return window_; }
  int TemplateId() const { return templateId_; }
  HWND Item(int id) const { return GetDlgItem(window_, id); }
  // Ends a modal dialog with code, or destroys a modeless one.
  void EndDialog(INT_PTR code);
  // Moves data between controls and members (saving: controls to members).
  void UpdateData(bool saving);

 protected:
  virtual void DoDataExchange(const DataExchange&) {}
  // The focus was set when false is returned.
  virtual bool OnInitDialog();
  // A command from a control or menu; true when it was handled.
  virtual bool OnCommand(int id, int code, HWND control);
  // A notification of a common control; true when handled (result in *result).
  virtual bool OnNotify(int id, NMHDR* header, LRESULT* result);
  virtual void OnOK() { EndDialog(IDOK); }
  virtual void OnCancel() { EndDialog(IDCANCEL); }
  // The close box or the system menu's close command.
  virtual void OnClose() { OnCancel(); }
  // The window is going; its controls still exist.
  virtual void OnDestroy() {}
  // Any other message; true when it was handled (result in *result).
  virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result);

 private:
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

  int templateId_;
  HWND owner_;
  HWND window_ = nullptr;
  bool modal_ = false;
  INT_PTR endCode_ = -1;
};

}  // namespace wingui
}  // namespace cg
