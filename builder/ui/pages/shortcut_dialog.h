// The shortcut item dialog (add form 1180, modify form 1132): target, name,
// location, arguments with their word menu, working folder and icon file.
#pragma once

#include "builder/ui/pages/item_dialog.h"

namespace cg {
namespace ui {

class ShortcutDialog : public ItemDialog {
 public:
  ShortcutDialog(bool add, PageHost& host, HWND list);

 protected:
  bool OnCommand(int id, int code, HWND control) override;
  void SetUpFields() override;
  void ShowRow(const ItemRow& row) override;
  bool Accept() override;
  void PrepareNext() override;
  int FirstField() const override;

 private:
  // A target or icon typed relative to the source folder, made absolute
  // when such a file exists there.
  std::string Resolved(int field) const;
  void ChooseTarget();
  void ChooseIcon();
};

}  // namespace ui
}  // namespace cg
