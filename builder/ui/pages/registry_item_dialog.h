// The registry item dialog (add form 1181, modify form 1142): root, subkey,
// value name, value type, value with its word menu, and the two flags.
#pragma once

#include "builder/ui/pages/item_dialog.h"

namespace cg {
namespace ui {

class RegistryItemDialog : public ItemDialog {
 public:
  RegistryItemDialog(bool add, PageHost& host, HWND list);

 protected:
  bool OnCommand(int id, int code, HWND control) override;
  void SetUpFields() override;
  void ShowEmpty() override;
  void ShowRow(const ItemRow& row) override;
  bool Accept() override;
  void PrepareNext() override;
  int FirstField() const override;

 private:
  void ChooseType(int type);
  int ChosenType() const;
};

}  // namespace ui
}  // namespace cg
