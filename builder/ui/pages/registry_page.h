// The Registry page (tab 5): keys and values the installation writes. A
// row's image is its value type code, which the page saves from there.
#pragma once

#include "builder/ui/pages/item_list_page.h"
#include "settings/records.h"

namespace cg {
namespace ui {

enum RegistryColumn {
  kRegistryKeyColumn,
  kRegistryValueNameColumn,
  kRegistryTypeColumn,
  kRegistryValueColumn,
  kRegistryKeepExistingColumn,
  kRegistryKeepAtUninstallColumn,
};

ItemRow RegistryRow(const RegistryRecord& record);
RegistryRecord RegistryRecordOfRow(const ItemRow& row);

class RegistryPage : public ItemListPage {
 public:
  explicit RegistryPage(PageHost& host);

  void Load(const ProjectSection& section) override;
  void Save(const ProjectSection& section) override;

 protected:
  HIMAGELIST RowImages() const override;
  int RunItemDialog(bool add) override;
};

}  // namespace ui
}  // namespace cg
