// The other-file item dialog (add form 1182, modify form 1111): one or more
// files (wildcards allowed, several separated by semicolons), their install
// folder, overwrite and uninstall codes and three flags.
#pragma once

#include "builder/ui/pages/item_dialog.h"

namespace cg {
namespace ui {

class OtherFileDialog : public ItemDialog {
 public:
  OtherFileDialog(bool add, PageHost& host, HWND list);

 protected:
  bool OnCommand(int id, int code, HWND control) override;
  void SetUpFields() override;
  void ShowEmpty() override;
  void ShowRow(const ItemRow& row) override;
  bool Accept() override;
  void PrepareNext() override;
  int FirstField() const override;

 private:
  // The install folder after its checks and questions; false when the
  // author is to change it.
  bool CheckFolder(std::string* folder);
  // Selects the bytes start to start + length of text, the file field's
  // text, in the field and keeps the dialog open.
  bool RefuseEntry(const std::string& text, size_t start, size_t length);
  ItemRow RowFor(const std::string& file, const std::string& folder);
  void ChooseFiles();
};

}  // namespace ui
}  // namespace cg
