// Thin wrappers over the controls the programs' dialogs hold, found by their
// resource numbers. A wrapper holds only the window handle; the control
// itself keeps every state.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

namespace cg {
namespace wingui {

// The text of any window in the ANSI code page, whole.
std::string WindowText(HWND window);

class Control {
 public:
  virtual ~Control() = default;
  void Attach(HWND window) { window_ = window; }
  HWND Handle() const { return window_; }
  int Id() const { return GetDlgCtrlID(window_); }
  void Enable(bool on) const { EnableWindow(window_, on ? TRUE : FALSE); }
  bool IsEnabled() const { return IsWindowEnabled(window_) != FALSE; }
  void Show(bool on) const { ShowWindow(window_, on ? SW_SHOW : SW_HIDE); }
  void SetText(const std::string& text) const { SetWindowTextA(window_, text.c_str()); }
  std::string Text() const { return WindowText(window_); }
  void Focus() const { SetFocus(window_); }

 private:
  HWND window_ = nullptr;
};

class Button : public Control {};

class CheckBox : public Control {
 public:
  bool Checked() const;
  void SetChecked(bool on) const;
};

class Static : public Control {
 public:
  int ClientWidth() const;
  // Width of text in the control's own font, measured on its device context.
  int TextWidth(const std::string& text) const;
};

class Edit : public Control {
 public:
  void LimitText(int characters) const;
  // The edit control's own modified mark: set by typing, cleared by SetText.
  bool Modified() const;
  void SetModified(bool on) const;
  // Selects characters from..to (to -1: the end); from -1 removes the selection.
  void SetSel(int from, int to) const;
  void SelectAll() const { SetSel(0, -1); }
  // Types text at the caret, replacing the selection, as the keyboard would.
  void ReplaceSel(const std::string& text) const;
};

// A drop-down list or editable drop-down list.
class ComboBox : public Control {
 public:
  void ResetContent() const;
  int AddString(const std::string& text) const;
  int GetCount() const;
  // Index of the chosen entry, -1 when none.
  int GetCurSel() const;
  void SetCurSel(int index) const;
  std::string GetLBText(int index) const;
  // Whole-text search without regard to case; -1 when absent.
  int FindStringExact(const std::string& text) const;
  // Limits the edit field of an editable list.
  void LimitText(int characters) const;
  // Selects characters of the edit field (from -1 removes the selection).
  void SetEditSel(int from, int to) const;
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

class TabControl : public Control {
 public:
  void SetImageList(HIMAGELIST images) const;
  // Appends a tab; its index, -1 on failure.
  int InsertItem(const std::string& text, int image) const;
  int GetItemCount() const;
  int GetCurSel() const;
  void SetCurSel(int index) const;
  // The tab's rectangle in the tab control's client coordinates.
  RECT GetItemRect(int index) const;
};

// A report-style list view.
class ListView : public Control {
 public:
  int GetItemCount() const;
  int InsertColumn(int column, const std::string& heading, int width, int format) const;
  // Appends an item with its first column's text; its index, -1 on failure.
  int InsertItem(int index, const std::string& text, int image) const;
  void SetItemText(int item, int column, const std::string& text) const;
  std::string GetItemText(int item, int column) const;
  void DeleteItem(int item) const;
  void DeleteAllItems() const;
  bool IsSelected(int item) const;
  // Sets or clears the selected and focused states of one item (item -1: all).
  void SetItemState(int item, UINT state, UINT mask) const;
  std::vector<int> SelectedItems() const;
  void EnsureVisible(int item) const;
};

}  // namespace wingui
}  // namespace cg
