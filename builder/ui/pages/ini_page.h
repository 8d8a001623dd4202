// The INI page (tab 6): values the installation writes into INI files.
#pragma once

#include "builder/ui/pages/item_list_page.h"
#include "settings/records.h"

namespace cg {
namespace ui {

enum IniColumn {
  kIniFileColumn,
  kIniSectionColumn,
  kIniKeyColumn,
  kIniValueColumn,
  kIniKeepExistingColumn,
  kIniKeepAtUninstallColumn,
};

ItemRow IniRow(const IniRecord& record);
IniRecord IniRecordOfRow(const ItemRow& row);

class IniPage : public ItemListPage {
 public:
  explicit IniPage(PageHost& host);

  void Load(const ProjectSection& section) override;
  void Save(const ProjectSection& section) override;

 protected:
  HIMAGELIST RowImages() const override;
  int RunItemDialog(bool add) override;
};

}  // namespace ui
}  // namespace cg
