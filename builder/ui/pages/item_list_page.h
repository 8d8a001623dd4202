// The design the four list pages share (shortcuts, other files, registry and
// INI entries): a switch check box that turns the list on or off, a report
// list that is the page's working copy of the records, "추가", "수정" and
// "삭제" with their question, the list's context menu, double click, Enter
// and Delete. A page says what its columns are, how a record becomes a row
// and back, and which item dialog edits its rows.
#pragma once

#include <string>
#include <vector>

#include "builder/ui/frame/page.h"
#include "wingui/controls.h"

namespace cg {
namespace ui {

// A column of a list: heading, width in pixels, and whether it is a flag's
// centred "V" mark.
struct ListColumn {
  const char* heading;
  int width;
  bool mark;
};

// One row of a list: the texts of its columns and its image.
struct ItemRow {
  std::vector<std::string> columns;
  int image = 0;
};

// The rows of a list view, read and written whole.
ItemRow ReadRow(HWND list, int item);
// Appends the row at the end; its index.
int AppendRow(HWND list, const ItemRow& row);
void ReplaceRow(HWND list, int item, const ItemRow& row);

struct ItemListControls {
  int switchBox, list, add, edit, remove;
};

struct ItemListTexts {
  const char* deleteQuestion;
  const char* deleteCaption;
};

class ItemListPage : public SettingsPage {
 public:
  ItemListPage(int templateId, PageHost& host, const ItemListControls& controls,
               const ItemListTexts& texts, const ListColumn* columns, int columnCount);

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, HWND control) override;
  bool OnNotify(int id, NMHDR* header, LRESULT* result) override;
  void OnDestroy() override;

  // The page's image list for its rows.
  virtual HIMAGELIST RowImages() const = 0;
  // Opens the item dialog, add or modify form, on the list; the number of
  // rows it added or changed.
  virtual int RunItemDialog(bool add) = 0;
  // Further controls the switch enables beside the list and its buttons.
  virtual void EnableMore(bool) {}

  HWND List() const { return Item(controls_.list); }
  // Empties the list; the load message then appends the rows.
  void ClearRows();
  std::vector<ItemRow> Rows() const;
  bool SwitchOn() const;
  // Sets the switch and enables the page accordingly.
  void SetSwitch(bool on);

 private:
  void ApplySwitch();
  void AddItems();
  void ModifyItems();
  void DeleteItems();
  void OpenContextMenu();
  void FocusList();

  ItemListControls controls_;
  ItemListTexts texts_;
  const ListColumn* columns_;
  int columnCount_;
  // Set while an item dialog, the delete question or the context menu is
  // open. The list still takes keys and clicks posted to it then (it is a
  // child of the disabled main window, not disabled itself), and a command
  // acted on inside the open dialog's loop would open a second one behind it.
  bool busy_ = false;
};

}  // namespace ui
}  // namespace cg
