// The Other files page (tab 4): files from outside the source folder, each
// with its install folder, overwrite and uninstall codes and three flags.
#pragma once

#include "builder/ui/pages/item_list_page.h"
#include "settings/records.h"

namespace cg {
namespace ui {

enum OtherFileColumn {
  kOtherFileColumn,
  kOtherFileFolderColumn,
  kOtherFileOverwriteColumn,
  kOtherFileUninstallColumn,
  kOtherFileSharedColumn,
  kOtherFileServerColumn,
  kOtherFileTypeLibraryColumn,
};

// The row of an other-file record: codes as their texts, flags as marks.
ItemRow OtherFileRow(const OtherFileRecord& record);

class OtherFilesPage : public ItemListPage {
 public:
  explicit OtherFilesPage(PageHost& host);

  void Load(const ProjectSection& section) override;
  void Save(const ProjectSection& section) override;

 protected:
  HIMAGELIST RowImages() const override;
  int RunItemDialog(bool add) override;
};

}  // namespace ui
}  // namespace cg
