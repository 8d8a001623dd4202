/*
 * Turns each wrapper method into a Windows call or a message sent to the control's handle, which
 * answers before the method returns. Nothing is cached here, so each query shows the control's
 * present state and Attach must have supplied a handle first. Methods that read text ask for a
 * length or guess one, let the control fill a buffer, then cut the string at its first zero byte.
 */
#include "wingui/controls.h"

#include <cstring>

namespace cg {
namespace wingui {

std::string WindowText(HWND window) {
  int length = GetWindowTextLengthA(window);
  // One extra byte holds the terminating zero: a text of 3 characters needs a buffer of 4.
  std::string text(size_t(length) + 1, '\0');
  GetWindowTextA(window, &text[0], length + 1);
  // The length reported beforehand may be larger than the text really copied, so the surplus zeros
  // are cut off.
  text.resize(std::strlen(text.c_str()));
  return text;
}

// The third, indeterminate state of a three-state box counts as not checked.
bool CheckBox::Checked() const { return SendMessageA(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBox::SetChecked(bool on) const {
  SendMessageA(Handle(), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

int Static::ClientWidth() const {
  RECT client;
  GetClientRect(Handle(), &client);
  return client.right - client.left;
}

int Static::TextWidth(const std::string& text) const {
  HDC dc = GetDC(Handle());
  // A fresh device context carries the system font, so the control's own font has to be selected
  // before measuring. The previous font goes back in before the context is released.
  HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(Handle(), WM_GETFONT, 0, 0)));
  SIZE size = {0, 0};
  GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(Handle(), dc);
  return size.cx;
}

// Limits what the user can type; text set by the program may be longer.
void Edit::LimitText(int characters) const { SendMessageA(Handle(), EM_LIMITTEXT, characters, 0); }

bool Edit::Modified() const { return SendMessageA(Handle(), EM_GETMODIFY, 0, 0) != 0; }

void Edit::SetModified(bool on) const {
  SendMessageA(Handle(), EM_SETMODIFY, on ? TRUE : FALSE, 0);
}

void Edit::SetSel(int from, int to) const { SendMessageA(Handle(), EM_SETSEL, from, to); }

void Edit::ReplaceSel(const std::string& text) const {
  // TRUE lets the user undo the replacement.
  SendMessageA(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

// Empties the edit field as well as the list.
void ComboBox::ResetContent() const { SendMessageA(Handle(), CB_RESETCONTENT, 0, 0); }

int ComboBox::AddString(const std::string& text) const {
  // In a sorted list the returned index follows the sort order, not the order of the calls; a
  // negative value means failure.
  return int(SendMessageA(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

int ComboBox::GetCount() const { return int(SendMessageA(Handle(), CB_GETCOUNT, 0, 0)); }

int ComboBox::GetCurSel() const {
  LRESULT index = SendMessageA(Handle(), CB_GETCURSEL, 0, 0);
  return index == CB_ERR ? -1 : int(index);
}

// Index -1 clears the choice.
void ComboBox::SetCurSel(int index) const { SendMessageA(Handle(), CB_SETCURSEL, index, 0); }

std::string ComboBox::GetLBText(int index) const {
  LRESULT length = SendMessageA(Handle(), CB_GETLBTEXTLEN, index, 0);
  // A wrong index gives the empty string, just as an empty entry does.
  if (length == CB_ERR) return std::string();
  std::string text(size_t(length) + 1, '\0');
  SendMessageA(Handle(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(&text[0]));
  text.resize(std::strlen(text.c_str()));
  return text;
}

int ComboBox::FindStringExact(const std::string& text) const {
  // Starting at -1 makes the search cover the whole list from its first entry.
  LRESULT found = SendMessageA(Handle(), CB_FINDSTRINGEXACT, WPARAM(-1),
                               reinterpret_cast<LPARAM>(text.c_str()));
  return found == CB_ERR ? -1 : int(found);
}

void ComboBox::LimitText(int characters) const {
  SendMessageA(Handle(), CB_LIMITTEXT, characters, 0);
}

void ComboBox::SetEditSel(int from, int to) const {
  // Both positions share one 32-bit value, 16 bits each, so -1 travels as 0xFFFF, which the
  // control reads as -1 again. SetEditSel(0, -1) selects the whole field.
  SendMessageA(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(from, to));
}

void ListBox::ResetContent() const { SendMessageA(Handle(), LB_RESETCONTENT, 0, 0); }

int ListBox::AddString(const std::string& text) const {
  return int(SendMessageA(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

// Later items move down by one, so several deletions by index should run from the highest to the
// lowest.
void ListBox::DeleteString(int index) const { SendMessageA(Handle(), LB_DELETESTRING, index, 0); }

int ListBox::GetCount() const { return int(SendMessageA(Handle(), LB_GETCOUNT, 0, 0)); }

// Gives -1 for a single-selection list, which does not support this message.
int ListBox::GetSelCount() const { return int(SendMessageA(Handle(), LB_GETSELCOUNT, 0, 0)); }

std::vector<int> ListBox::GetSelItems(int max) const {
  // At least one element is allocated, so the control gets a real buffer even when max is 0.
  std::vector<int> items(size_t(max > 0 ? max : 1));
  int got =
      int(SendMessageA(Handle(), LB_GETSELITEMS, max, reinterpret_cast<LPARAM>(items.data())));
  // Cuts the buffer to the indices really written: with max 5 and two items selected, two remain.
  // An error answer is negative and leaves the result empty.
  items.resize(size_t(got > 0 ? got : 0));
  return items;
}

// Compared with zero because the error answer, -1, would otherwise pass for selected.
bool ListBox::GetSel(int index) const { return SendMessageA(Handle(), LB_GETSEL, index, 0) > 0; }

void ListBox::SetSel(int index, bool on) const {
  // Here the flag comes first and the index second, the reverse of LB_GETSEL. The message works on
  // multiple-selection lists only, and index -1 addresses every item.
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

// The tab control does not take ownership: the image list must outlive its use here and be
// destroyed separately.
void TabControl::SetImageList(HIMAGELIST images) const {
  SendMessageA(Handle(), TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
}

int TabControl::InsertItem(const std::string& text, int image) const {
  TCITEMA item = {};
  item.mask = TCIF_TEXT | TCIF_IMAGE;
  item.pszText = const_cast<char*>(text.c_str());
  item.iImage = image;
  // The current count is the position after the last tab: with three tabs present, the new one
  // gets index 3.
  return int(
      SendMessageA(Handle(), TCM_INSERTITEMA, GetItemCount(), reinterpret_cast<LPARAM>(&item)));
}

int TabControl::GetItemCount() const { return int(SendMessageA(Handle(), TCM_GETITEMCOUNT, 0, 0)); }

int TabControl::GetCurSel() const { return int(SendMessageA(Handle(), TCM_GETCURSEL, 0, 0)); }

// The control sends no selection-change notification for this message, so the caller must switch
// the visible page itself.
void TabControl::SetCurSel(int index) const { SendMessageA(Handle(), TCM_SETCURSEL, index, 0); }

RECT TabControl::GetItemRect(int index) const {
  // Stays all zero when the control rejects the index.
  RECT rect = {0, 0, 0, 0};
  SendMessageA(Handle(), TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
  return rect;
}

int ListView::GetItemCount() const { return int(SendMessageA(Handle(), LVM_GETITEMCOUNT, 0, 0)); }

int ListView::InsertColumn(int column, const std::string& heading, int width, int format) const {
  LVCOLUMNA info = {};
  info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
  info.fmt = format;
  info.cx = width;
  info.pszText = const_cast<char*>(heading.c_str());
  // Ties the column to the subitem of the same number, the one SetItemText and GetItemText
  // address.
  info.iSubItem = column;
  return int(SendMessageA(Handle(), LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&info)));
}

int ListView::InsertItem(int index, const std::string& text, int image) const {
  LVITEMA item = {};
  item.mask = LVIF_TEXT | LVIF_IMAGE;
  item.iItem = index;
  item.pszText = const_cast<char*>(text.c_str());
  item.iImage = image;
  // Use the returned index for further calls on the item, since a sorting list view may place it
  // elsewhere than asked.
  return int(SendMessageA(Handle(), LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

void ListView::SetItemText(int item, int column, const std::string& text) const {
  LVITEMA info = {};
  info.iSubItem = column;
  info.pszText = const_cast<char*>(text.c_str());
  SendMessageA(Handle(), LVM_SETITEMTEXTA, item, reinterpret_cast<LPARAM>(&info));
}

std::string ListView::GetItemText(int item, int column) const {
  // The control copies at most the buffer it is given; grow until it fits.
  for (size_t size = 512;; size *= 2) {
    std::string text(size, '\0');
    LVITEMA info = {};
    info.iSubItem = column;
    info.pszText = &text[0];
    info.cchTextMax = int(size);
    LRESULT length =
        SendMessageA(Handle(), LVM_GETITEMTEXTA, item, reinterpret_cast<LPARAM>(&info));
    // A copy that fills the buffer may have been cut short, so it is tried again at double the
    // size. A text of 600 characters returns 511 at size 512, then 600 at size 1024, which has
    // room to spare. At 1,048,576 bytes the loop stops and returns what fitted.
    if (size_t(length) + 1 < size || size >= (1u << 20)) {
      text.resize(std::strlen(text.c_str()));
      return text;
    }
  }
}

void ListView::DeleteItem(int item) const { SendMessageA(Handle(), LVM_DELETEITEM, item, 0); }

void ListView::DeleteAllItems() const { SendMessageA(Handle(), LVM_DELETEALLITEMS, 0, 0); }

bool ListView::IsSelected(int item) const {
  return (SendMessageA(Handle(), LVM_GETITEMSTATE, item, LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

void ListView::SetItemState(int item, UINT state, UINT mask) const {
  LVITEMA info = {};
  // Only the bits in mask change: state 0 with mask LVIS_SELECTED deselects the item and leaves
  // its focus alone.
  info.stateMask = mask;
  info.state = state;
  SendMessageA(Handle(), LVM_SETITEMSTATE, item, reinterpret_cast<LPARAM>(&info));
}

std::vector<int> ListView::SelectedItems() const {
  std::vector<int> items;
  int item = -1;
  // Each search starts after the item given, so -1 begins at the first one and the indices come
  // out ascending. The answer -1 ends the loop.
  while ((item = int(SendMessageA(Handle(), LVM_GETNEXTITEM, item, LVNI_SELECTED))) >= 0)
    items.push_back(item);
  return items;
}

void ListView::EnsureVisible(int item) const {
  // FALSE means that a partly visible item is not enough; the list scrolls until it shows whole.
  SendMessageA(Handle(), LVM_ENSUREVISIBLE, item, FALSE);
}

}  // namespace wingui
}  // namespace cg
