// The INI item dialog (add form 1183, modify form 1162): INI file, section,
// key, value with its word menu, and the two flags.
#pragma once

#include "builder/ui/pages/item_dialog.h"

namespace cg {
namespace ui {

class IniItemDialog : public ItemDialog {
 public:
  IniItemDialog(bool add, PageHost& host, HWND list);

 protected:
  bool OnCommand(int id, int code, HWND control) override;
  void SetUpFields() override;
  void ShowRow(const ItemRow& row) override;
  bool Accept() override;
  void PrepareNext() override;
  int FirstField() const override;
  void AfterListChoice(int list) override;
};

}  // namespace ui
}  // namespace cg
