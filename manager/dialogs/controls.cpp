/*
 * Wraps window messages and calls for labels and list boxes in methods that take and return
 * std::string, int and vectors. Each method works on the handle that Attach stored and keeps no
 * state of its own, so the control itself remains the only record of its contents.
 */
#include "manager/dialogs/dialog.h"

#include <cstring>

namespace cg {
namespace dialogs {

std::string Control::Text() const {
  int length = GetWindowTextLengthA(window_);
  std::string text(size_t(length) + 1, '\0');
  GetWindowTextA(window_, &text[0], length + 1);
  // The reported length can exceed the real one for double-byte text, so the string is cut at the
  // terminator actually written.
  text.resize(std::strlen(text.c_str()));
  return text;
}

int Static::ClientWidth() const {
  RECT client;
  GetClientRect(Handle(), &client);
  return client.right - client.left;
}

int Static::TextWidth(const std::string& text) const {
  HDC dc = GetDC(Handle());
  // A fresh device context carries the system font, so the control's font is selected before
  // measuring, and the old one is put back before release.
  HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(Handle(), WM_GETFONT, 0, 0)));
  SIZE size = {0, 0};
  GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(Handle(), dc);
  return size.cx;
}

void ListBox::ResetContent() const { SendMessageA(Handle(), LB_RESETCONTENT, 0, 0); }

int ListBox::AddString(const std::string& text) const {
  return int(SendMessageA(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

// Later items move down by one: with 2 and 5 selected, deleting 2 first turns 5 into 4, so several
// deletions must run from the highest index.
void ListBox::DeleteString(int index) const { SendMessageA(Handle(), LB_DELETESTRING, index, 0); }

int ListBox::GetCount() const { return int(SendMessageA(Handle(), LB_GETCOUNT, 0, 0)); }

int ListBox::GetSelCount() const { return int(SendMessageA(Handle(), LB_GETSELCOUNT, 0, 0)); }

std::vector<int> ListBox::GetSelItems(int max) const {
  // At least one element is allocated, and an error result (LB_ERR, as from a single-selection
  // list) becomes an empty vector.
  std::vector<int> items(size_t(max > 0 ? max : 1));
  int got =
      int(SendMessageA(Handle(), LB_GETSELITEMS, max, reinterpret_cast<LPARAM>(items.data())));
  items.resize(size_t(got > 0 ? got : 0));
  return items;
}

bool ListBox::GetSel(int index) const { return SendMessageA(Handle(), LB_GETSEL, index, 0) > 0; }

void ListBox::SetSel(int index, bool on) const {
  // LB_SETSEL takes the state in wParam and the index in lParam, the reverse of the other index
  // messages here.
  SendMessageA(Handle(), LB_SETSEL, on ? TRUE : FALSE, index);
}

std::string ListBox::GetText(int index) const {
  LRESULT length = SendMessageA(Handle(), LB_GETTEXTLEN, index, 0);
  if (length == LB_ERR) return std::string();
  std::string text(size_t(length) + 1, '\0');
  SendMessageA(Handle(), LB_GETTEXT, index, reinterpret_cast<LPARAM>(&text[0]));
  text.resize(std::strlen(text.c_str()));
  return text;
}

int ListBox::FindStringExact(const std::string& text) const {
  LRESULT found = SendMessageA(Handle(), LB_FINDSTRINGEXACT, WPARAM(-1),
                               reinterpret_cast<LPARAM>(text.c_str()));
  return found == LB_ERR ? -1 : int(found);
}

}  // namespace dialogs
}  // namespace cg
