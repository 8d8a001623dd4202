/*
 * Finds the folder of the running program from its module file name, or gives empty text on
 * failure.
 */
#include <stdio.h>
#include <windows.h>

#include "builder/engine/build_files.h"
#include "platform/path_rules_std.h"

namespace cg {
namespace build {

std::string ProgramFolder() {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  // A result as large as the buffer means the path was cut, so it is refused.
  if (n == 0 || n >= sizeof path) return std::string();
  return FolderPart(path);
}

}  // namespace build
}  // namespace cg
