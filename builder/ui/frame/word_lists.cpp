/*
 * Offers a picker's words either as the entries of an editable list or through a pop-up menu whose
 * choice is typed into a field. The typing goes through the control's own character handling, so
 * the field reacts as it does to the keyboard.
 */
#include "builder/ui/frame/word_lists.h"

#include <vector>

#include "builder/ui/window_messages.h"
#include "wingui/controls.h"
#include "wingui/file_dialog.h"

namespace cg {
namespace ui {

namespace {

// The edit field of an editable list, or the field itself.
HWND EditOf(HWND field) {
  char name[16];
  // Characters must go to the list's inner Edit child; when there is none, the control itself
  // receives them.
  if (GetClassNameA(field, name, sizeof name) && lstrcmpiA(name, "ComboBox") == 0) {
    if (HWND edit = FindWindowExA(field, nullptr, "Edit", nullptr)) return edit;
  }
  return field;
}

}  // namespace

void FillWordList(HWND list, WordPicker picker) {
  wingui::ComboBox combo;
  combo.Attach(list);
  combo.ResetContent();
  WordPickerList items = WordPickerItems(picker);
  for (int i = 0; i < items.count; ++i)
    if (items.items[i].text) combo.AddString(items.items[i].text);
}

void OpenWordMenu(HWND owner, HWND button, HWND field, WordPicker picker) {
  WordPickerList items = WordPickerItems(picker);
  std::vector<const char*> texts;
  // Unlike FillWordList, this keeps entries without text, because the menu's result is used as an
  // index into items.
  for (int i = 0; i < items.count; ++i) texts.push_back(items.items[i].text);
  RECT rect;
  GetWindowRect(button, &rect);
  POINT at;
  GetCursorPos(&at);
  // For a button spanning (100, 40) to (120, 60), the fallback point is (110, 50).
  if (!PtInRect(&rect, at)) at = POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  int chosen = wingui::TrackMenu(owner, texts, at);
  if (chosen < 0 || !items.items[chosen].insert) return;
  SetFocus(field);
  TypeIntoField(field, items.items[chosen].insert);
}

void TypeIntoField(HWND field, const std::string& text) {
  HWND edit = EditOf(field);
  // The unsigned type keeps bytes above 0x7F, such as those of double-byte characters, from being
  // sign-extended in wParam.
  for (unsigned char c : text) SendMessageA(edit, WM_CHAR, c, 1);
}

void PostAfterListChoice(HWND dialog, int list) {
  // Posted, not sent, so that the dialog handles it only after the current list notification has
  // returned.
  PostMessageA(dialog, WM_USER, kAfterListChoiceCode, list);
}

void PutCaretAtEnd(HWND list) {
  // Equal start and end mean an empty selection: a text of length 5 gives (5, 5).
  int length = GetWindowTextLengthA(list);
  SendMessageA(list, CB_SETEDITSEL, 0, MAKELPARAM(length, length));
}

}  // namespace ui
}  // namespace cg
