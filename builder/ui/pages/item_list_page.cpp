/*
 * Keeps a page's records in a list view and routes buttons, menu, mouse and keys to three actions:
 * add, modify and delete. OnInitDialog builds the columns and replaces the list's window procedure
 * so that Enter arrives as the edit command; OnDestroy puts the procedure back. OnCommand and
 * OnNotify both check busy_, which WhileBusy holds while something modal is open, so one action
 * cannot start inside another. The free row functions are shared with the item dialogs, which
 * write to the same list.
 */
#include "builder/ui/pages/item_list_page.h"

#include "builder/ui/resource_ids.h"
#include "wingui/file_dialog.h"
#include "wingui/message_box.h"

namespace cg {
namespace ui {

namespace {

// The list window carries its original procedure under this property, as ListProcedure has no
// object to keep it in.
constexpr char kListProcedureProperty[] = "CGListProc";
constexpr char kAddEntry[] = "추가";
constexpr char kEditEntry[] = "수정";
constexpr char kDeleteEntry[] = "삭제";

// Runs open (a dialog, a question, a menu) with the page marked busy; what
// it returns.
template <typename Open>
int WhileBusy(bool* busy, Open open) {
  *busy = true;
  int result = open();
  *busy = false;
  return result;
}

// The list wants Enter for itself: in a dialog the key would go to the
// default button, and on a page Enter opens the selected items instead.
LRESULT CALLBACK ListProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC original = reinterpret_cast<WNDPROC>(GetPropA(list, kListProcedureProperty));
  // lParam is null when the dialog manager asks in general and not about a particular message, so
  // it is tested before it is read.
  if (message == WM_GETDLGCODE && lParam) {
    const MSG* key = reinterpret_cast<const MSG*>(lParam);
    // The list's own answer is kept and the flag added for Enter alone, so that Tab and the other
    // keys work as before.
    if (key->message == WM_KEYDOWN && key->wParam == VK_RETURN)
      return CallWindowProcA(original, list, message, wParam, lParam) | DLGC_WANTALLKEYS;
  }
  if (message == WM_KEYDOWN && wParam == VK_RETURN) {
    // Goes through OnCommand like the menu entry, so the switch and busy_ are checked there.
    SendMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(IDM_ITEM_EDIT, 0), 0);
    return 0;
  }
  // The key press is also translated into a character; it is dropped here, or the list would take
  // it as typed text.
  if (message == WM_CHAR && wParam == '\r') return 0;
  return CallWindowProcA(original, list, message, wParam, lParam);
}

}  // namespace

// The number of columns comes from the list's header, which lets one function serve pages with
// different columns.
ItemRow ReadRow(HWND list, int item) {
  wingui::ListView view;
  view.Attach(list);
  ItemRow row;
  HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
  int columns = int(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
  for (int column = 0; column < columns; ++column)
    row.columns.push_back(view.GetItemText(item, column));
  LVITEMA info = {};
  info.mask = LVIF_IMAGE;
  info.iItem = item;
  SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&info));
  row.image = info.iImage;
  return row;
}

// The new index equals the old row count: in a list of 4 rows the new one is item 4. A negative
// result means that nothing was inserted. A row without columns still becomes an item, with an
// empty text.
int AppendRow(HWND list, const ItemRow& row) {
  wingui::ListView view;
  view.Attach(list);
  int item =
      view.InsertItem(view.GetItemCount(), row.columns.empty() ? "" : row.columns[0], row.image);
  if (item < 0) return item;
  for (size_t column = 1; column < row.columns.size(); ++column)
    view.SetItemText(item, int(column), row.columns[column]);
  return item;
}

// The item keeps its index and its selection, because the state is not touched; columns beyond
// those in row keep their old text.
void ReplaceRow(HWND list, int item, const ItemRow& row) {
  wingui::ListView view;
  view.Attach(list);
  for (size_t column = 0; column < row.columns.size(); ++column)
    view.SetItemText(item, int(column), row.columns[column]);
  LVITEMA info = {};
  info.mask = LVIF_IMAGE;
  info.iItem = item;
  info.iImage = row.image;
  SendMessageA(list, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&info));
}

ItemListPage::ItemListPage(int templateId, PageHost& host, const ItemListControls& controls,
                           const ItemListTexts& texts, const ListColumn* columns, int columnCount)
    : SettingsPage(templateId, host),
      controls_(controls),
      texts_(texts),
      columns_(columns),
      columnCount_(columnCount) {}

bool ItemListPage::OnInitDialog() {
  HWND list = List();
  wingui::ListView view;
  view.Attach(list);
  for (int i = 0; i < columnCount_; ++i)
    view.InsertColumn(i, columns_[i].heading, columns_[i].width,
                      columns_[i].mark ? LVCFMT_CENTER : LVCFMT_LEFT);
  SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(RowImages()));
  // SetWindowLongPtrA returns the procedure it replaces, which ListProcedure needs for each
  // message it passes on.
  SetPropA(list, kListProcedureProperty,
           reinterpret_cast<HANDLE>(
               SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ListProcedure))));
  // Brings the controls in line with the check box before any project is loaded.
  ApplySwitch();
  return true;
}

void ItemListPage::OnDestroy() {
  HWND list = List();
  // The procedure is restored before the property is removed; in the other order ListProcedure
  // could run without an original to call.
  if (HANDLE original = GetPropA(list, kListProcedureProperty)) {
    SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    RemovePropA(list, kListProcedureProperty);
  }
}

void ItemListPage::ClearRows() {
  wingui::ListView view;
  view.Attach(List());
  view.DeleteAllItems();
}

std::vector<ItemRow> ItemListPage::Rows() const {
  std::vector<ItemRow> rows;
  int count = int(SendMessageA(List(), LVM_GETITEMCOUNT, 0, 0));
  for (int item = 0; item < count; ++item) rows.push_back(ReadRow(List(), item));
  return rows;
}

bool ItemListPage::SwitchOn() const {
  return IsDlgButtonChecked(Handle(), controls_.switchBox) == BST_CHECKED;
}

void ItemListPage::SetSwitch(bool on) {
  CheckDlgButton(Handle(), controls_.switchBox, on ? BST_CHECKED : BST_UNCHECKED);
  ApplySwitch();
}

void ItemListPage::ApplySwitch() {
  bool on = SwitchOn();
  // The switch box itself is left out, since once disabled it could not be turned on again.
  for (int id : {controls_.list, controls_.add, controls_.edit, controls_.remove})
    EnableWindow(Item(id), on);
  EnableMore(on);
}

bool ItemListPage::OnCommand(int id, int code, HWND control) {
  if (id == controls_.switchBox) {
    if (code == BN_CLICKED) ApplySwitch();
    return true;
  }
  // Buttons also send other notifications, which are swallowed here; the menu commands carry no
  // such code and go on directly.
  if (id == controls_.add || id == controls_.edit || id == controls_.remove) {
    if (code != BN_CLICKED) return true;
  } else if (id != IDM_ITEM_ADD && id != IDM_ITEM_EDIT && id != IDM_ITEM_DELETE) {
    return SettingsPage::OnCommand(id, code, control);
  }
  // The commands act only while the list is switched on, one at a time.
  if (!SwitchOn() || busy_) return true;
  if (id == controls_.add || id == IDM_ITEM_ADD)
    AddItems();
  else if (id == controls_.edit || id == IDM_ITEM_EDIT)
    ModifyItems();
  else
    DeleteItems();
  return true;
}

bool ItemListPage::OnNotify(int id, NMHDR* header, LRESULT* result) {
  if (id != controls_.list) return SettingsPage::OnNotify(id, header, result);
  // Left unhandled while something modal is open, so that a click or key cannot start a second
  // action.
  if (busy_) return false;
  switch (header->code) {
    case NM_CLICK:
      FocusList();
      break;
    case NM_RCLICK:
      FocusList();
      OpenContextMenu();
      break;
    case NM_DBLCLK:
      FocusList();
      // iItem is -1 when the double click hit no row.
      if (reinterpret_cast<NMITEMACTIVATE*>(header)->iItem >= 0) ModifyItems();
      break;
    case LVN_KEYDOWN:
      if (reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey == VK_DELETE) DeleteItems();
      break;
    default:
      return false;
  }
  *result = 0;
  return true;
}

void ItemListPage::AddItems() {
  wingui::ListView view;
  view.Attach(List());
  int added = WhileBusy(&busy_, [this] { return RunItemDialog(true); });
  // Nothing was added, so the selection and scroll position stay as they were.
  if (added <= 0) return;
  int count = view.GetItemCount();
  for (int item = 0; item < count; ++item) {
    // The dialog appends at the end, so the new rows are the last ones. With 7 rows after adding
    // 2, items 5 and 6 are selected and 0 to 4 are deselected.
    bool isNew = item >= count - added;
    view.SetItemState(item, isNew ? LVIS_SELECTED : 0, LVIS_SELECTED);
  }
  view.SetItemState(count - 1, LVIS_FOCUSED, LVIS_FOCUSED);
  view.EnsureVisible(count - 1);
  FocusList();
}

void ItemListPage::ModifyItems() {
  wingui::ListView view;
  view.Attach(List());
  std::vector<int> selected = view.SelectedItems();
  if (selected.empty()) return;
  // The dialog takes the selection again for itself. Its result is the number of changed rows, so
  // after an immediate cancel the list does not scroll.
  if (WhileBusy(&busy_, [this] { return RunItemDialog(false); }) > 0)
    view.EnsureVisible(selected.back());
  FocusList();
}

void ItemListPage::DeleteItems() {
  wingui::ListView view;
  view.Attach(List());
  std::vector<int> selected = view.SelectedItems();
  if (selected.empty()) return;
  int answer = WhileBusy(&busy_, [this] {
    // The second button, No, is the default, so a stray Enter deletes nothing.
    return wingui::MessageBoxText(Host().OwnerWindow(), texts_.deleteQuestion, texts_.deleteCaption,
                                  MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  });
  if (answer == IDYES) {
    // Goes from the last to the first, because deleting a row moves up those below it. With rows 1
    // and 3 selected, deleting 1 first would turn 3 into 2, and index 3 would then name a
    // different row.
    for (auto item = selected.rbegin(); item != selected.rend(); ++item) view.DeleteItem(*item);
  }
  FocusList();
}

void ItemListPage::OpenContextMenu() {
  wingui::ListView view;
  view.Attach(List());
  POINT at;
  GetCursorPos(&at);
  // The menu opens inside the list's visible part.
  RECT visible;
  GetWindowRect(List(), &visible);
  // The cursor may have left the list since the click. A window rectangle's right and bottom edges
  // lie just outside it, hence the - 1: with edges 100 and 300, an x of 350 becomes 299.
  if (at.x < visible.left) at.x = visible.left;
  if (at.x >= visible.right) at.x = visible.right - 1;
  if (at.y < visible.top) at.y = visible.top;
  if (at.y >= visible.bottom) at.y = visible.bottom - 1;
  bool selected = !view.SelectedItems().empty();
  // The two vectors run in parallel: the index TrackMenu returns for an entry picks its command.
  std::vector<const char*> entries;
  std::vector<int> commands;
  if (selected) {
    entries = {kEditEntry, kDeleteEntry};
    commands = {IDM_ITEM_EDIT, IDM_ITEM_DELETE};
  } else {
    entries = {kAddEntry};
    commands = {IDM_ITEM_ADD};
  }
  int chosen = WhileBusy(&busy_, [&] { return wingui::TrackMenu(Handle(), entries, at); });
  // Sent after WhileBusy has cleared busy_; from inside it, OnCommand would drop the command. A
  // negative result means that no entry was chosen.
  if (chosen >= 0) SendMessageA(Handle(), WM_COMMAND, MAKEWPARAM(commands[size_t(chosen)], 0), 0);
}

void ItemListPage::FocusList() { SetFocus(List()); }

}  // namespace ui
}  // namespace cg
