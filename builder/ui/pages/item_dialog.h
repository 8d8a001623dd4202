// The course every item dialog of the list pages follows. The add form
// appends rows and can add several in a row ("추가", or Ctrl+Enter); the
// modify form steps through the selected rows one after the other, its
// caption counting "(%d/%d)" when several are selected. Either returns the
// number of rows it added or changed, also when closed with "취소" after some
// were done. A dialog says how its fields show a row, what its checks are and
// how the add form prepares the next item.
#pragma once

#include <string>
#include <vector>

#include "builder/ui/frame/page.h"
#include "builder/ui/pages/item_list_page.h"
#include "wingui/dialog.h"

namespace cg {
namespace ui {

struct ItemDialogTexts {
  const char* addCaption;
  const char* modifyCaption;
  // With the number of the item now edited and of the selected items.
  const char* modifyCountedCaption;
  // The caption of the dialog's messages.
  const char* messageCaption;
};

class ItemDialog : public wingui::Dialog {
 public:
  // The add form when add; the modify form on the list's selected rows.
  ItemDialog(int addTemplate, int modifyTemplate, bool add, PageHost& host, HWND list,
             const ItemDialogTexts& texts);
  ~ItemDialog() override;

  // Runs the dialog; the number of rows added or changed.
  int Run();

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, HWND control) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) override;
  void OnOK() override;
  void OnCancel() override;
  void OnDestroy() override;

  // Fills the lists and limits the fields (both forms).
  virtual void SetUpFields() = 0;
  // The add form's fields when it opens.
  virtual void ShowEmpty() {}
  // The modify form's fields from a row.
  virtual void ShowRow(const ItemRow& row) = 0;
  // Checks the fields; false, with the faulty field focused, when one fails.
  // The add form appends its rows with AddRow (rows added before a later
  // failure stay and count); the modify form gives its row to ReplaceRow.
  virtual bool Accept() = 0;
  // After "추가": the fields of the next item, and the field to focus.
  virtual void PrepareNext() = 0;
  // The first field, focused when the dialog opens and for each row.
  virtual int FirstField() const = 0;
  // After an entry of an editable list was chosen (kAfterListChoiceCode).
  virtual void AfterListChoice(int list);

  bool Adding() const { return add_; }
  PageHost& Host() const { return host_; }
  void AddRow(const ItemRow& row);
  void ReplaceRow(const ItemRow& row);
  // The dialog's messages: warning icon unless type says otherwise.
  int Say(const std::string& text, UINT type = MB_OK | MB_ICONWARNING) const;
  // Focuses a field (its text selected) and keeps the dialog open.
  bool Refuse(int field);
  // A record's fields are cut at commas when it is read back, so a field
  // other than its last cannot hold one: when text does, says so; true then,
  // and the caller refuses the field.
  bool CommaSaid(const std::string& text) const;
  std::string FieldText(int id) const;
  // The General page's source folder as it stands (rule N).
  std::string SourceFolder() const;
  // Whether "추가" has already added an item in this dialog.
  bool AddedBefore() const { return count_ > 0; }

 private:
  void Commit(bool addAnother);
  void SetCaption();
  static LRESULT CALLBACK KeyboardHook(int code, WPARAM wParam, LPARAM lParam);

  bool add_;
  PageHost& host_;
  HWND list_;
  ItemDialogTexts texts_;
  std::vector<int> selected_;
  size_t current_ = 0;
  int count_ = 0;
  HHOOK hook_ = nullptr;
};

}  // namespace ui
}  // namespace cg
