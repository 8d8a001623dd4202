// The nine pages of the main window in tab order: the tab's text and image,
// and the factory that makes the page. The main window knows the pages only
// through this table; a new page replaces its factory here.
#pragma once

#include <memory>

#include "builder/ui/frame/page.h"
#include "settings/schema.h"

namespace cg {
namespace ui {

struct PageEntry {
  SettingPage page;  // also the tab's index and its image's index
  const char* tabText;
  int templateId;
  std::unique_ptr<SettingsPage> (*make)(const PageEntry& entry, PageHost& host);
};

// kSettingPageCount entries, in tab order.
extern const PageEntry kPageTable[kSettingPageCount];

}  // namespace ui
}  // namespace cg
