// A small class layer over dialog templates: an application that runs one
// main dialog, dialogs with data exchange between controls and members,
// control wrappers, the common file dialog and the message box.
#pragma once

#include <stdio.h>
#include <windows.h>

#include <string>
#include <vector>

namespace cg {
namespace dialogs {

// A control of a dialog, found by its resource number.
class Control {
 public:
  virtual ~Control() = default;
  void Attach(HWND window) { window_ = window; }
  HWND Handle() const { return window_; }
  void Enable(bool on) const { EnableWindow(window_, on ? TRUE : FALSE); }
  bool IsEnabled() const { return IsWindowEnabled(window_) != FALSE; }
  void SetText(const std::string& text) const { SetWindowTextA(window_, text.c_str()); }
  std::string Text() const;

 private:
  HWND window_ = nullptr;
};

class Button : public Control {};

class Static : public Control {
 public:
  int ClientWidth() const;
  // Width of text in the control's own font, measured on its device context.
  int TextWidth(const std::string& text) const;
};

class ListBox : public Control {
 public:
  void ResetContent() const;
  int AddString(const std::string& text) const;
  void DeleteString(int index) const;
  int GetCount() const;
  int GetSelCount() const;
  // Indices of the selected items, at most max of them, in ascending order.
  std::vector<int> GetSelItems(int max) const;
  bool GetSel(int index) const;
  void SetSel(int index, bool on) const;
  std::string GetText(int index) const;
  // Whole-text search without regard to case; -1 when absent.
  int FindStringExact(const std::string& text) const;
};

class Dialog;

// Binds controls to members when a dialog starts, and moves texts between
// labels and members in either direction.
class DataExchange {
 public:
  DataExchange(Dialog* dialog, bool saving) : dialog_(dialog), saving_(saving) {}
  void Bind(int id, Control* control) const;
  void Text(int id, std::string* value) const;

 private:
  Dialog* dialog_;
  bool saving_;
};

class Dialog {
 public:
  Dialog(int templateId, HWND owner) : templateId_(templateId), owner_(owner) {}
  virtual ~Dialog() = default;
  // Runs the dialog until it ends; its end code, or -1 when it cannot start.
  INT_PTR DoModal();
  HWND Handle() const { return window_; }
  void EndDialog(INT_PTR code) { ::EndDialog(window_, code); }
  // Moves data between controls and members (saving: controls to members).
  void UpdateData(bool saving);

 protected:
  virtual void DoDataExchange(const DataExchange&) {}
  virtual bool OnInitDialog();
  // A command from a control or menu; true when it was handled.
  virtual bool OnCommand(int id, int code, HWND control);
  virtual void OnOK() { EndDialog(IDOK); }
  virtual void OnCancel() { EndDialog(IDCANCEL); }
  // The close box or the system menu's close command.
  virtual void OnClose() { OnCancel(); }
  // Any other message; true when it was handled (result in *result).
  virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result);

 private:
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  int templateId_;
  HWND owner_;
  HWND window_ = nullptr;
};

// The program's module and the main dialog it runs.
class Application {
 public:
  static HINSTANCE Instance();
  static const char* Title();
  static void SetTitle(const char* title);
  static HWND MainWindow();
  static void SetMainWindow(HWND window);
};

// A message box owned by the main window, captioned with the program's title.
int MessageBoxText(const std::string& text, UINT type);

// The system's open or save dialog. The filter is written as pairs of
// description and pattern, each ended with '|'.
class FileDialog {
 public:
  FileDialog(bool open, const char* defaultExtension, const std::string& fileName, DWORD flags,
             const char* filter, HWND owner);
  void SetTitle(const char* title) { title_ = title; }
  INT_PTR DoModal();
  std::string GetPathName() const { return path_; }

 private:
  bool open_;
  std::string extension_, path_, filter_, title_;
  DWORD flags_;
  HWND owner_;
};

}  // namespace dialogs
}  // namespace cg
