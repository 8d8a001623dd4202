/*
 * Finds the index of a path's small icon in the system image list.
 */
#include "builder/ui/pages/shell_icons.h"

#include <windows.h>
#include <shellapi.h>

namespace cg {
namespace ui {

int SmallIconIndex(const std::string& path) {
  SHFILEINFOA info = {};
  UINT flags = SHGFI_SYSICONINDEX | SHGFI_SMALLICON;
  // For a missing path the shell then goes by its name and the attributes passed.
  if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) flags |= SHGFI_USEFILEATTRIBUTES;
  if (!SHGetFileInfoA(path.c_str(), FILE_ATTRIBUTE_NORMAL, &info, sizeof info, flags)) return 0;
  return info.iIcon;
}

}  // namespace ui
}  // namespace cg
