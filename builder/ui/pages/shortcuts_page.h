// The Shortcuts page (tab 3): the switch, the program group's name and
// whether its folder opens when installation ends, and the list of
// shortcuts with their item dialog.
#pragma once

#include "builder/ui/pages/item_list_page.h"

namespace cg {
namespace ui {

// A shortcut row's columns.
enum ShortcutColumn {
  kShortcutNameColumn,
  kShortcutLocationColumn,
  kShortcutTargetColumn,
  kShortcutArgumentsColumn,
  kShortcutWorkingFolderColumn,
  kShortcutIconColumn,
};

class ShortcutsPage : public ItemListPage {
 public:
  explicit ShortcutsPage(PageHost& host);

  void Load(const ProjectSection& section) override;
  void Save(const ProjectSection& section) override;

 protected:
  bool OnInitDialog() override;
  HIMAGELIST RowImages() const override;
  int RunItemDialog(bool add) override;
  void EnableMore(bool on) override;
};

// The row of a shortcut: its image is the shell's icon of the icon file when
// that file exists, otherwise of the target.
int ShortcutImage(const std::string& target, const std::string& iconFile);

}  // namespace ui
}  // namespace cg
