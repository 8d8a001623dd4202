/*
 * Turns text typed into path fields into paths to use, and tells files from folders and web
 * addresses.
 */
#include "builder/ui/pages/page_paths.h"

#include <windows.h>

#include "platform/path_rules.h"
#include "platform/path_rules_std.h"

namespace cg {
namespace ui {

std::string SourceStartFolder(const std::string& sourceFolderField) {
  return RemoveTrailingBackslashes(TrimBlanks(sourceFolderField));
}

std::string ResolveFieldPath(const std::string& fieldText, const std::string& sourceFolderField) {
  std::string path = TrimBlanks(fieldText);
  if (path.empty() || IsAbsolutePath(path.c_str())) return path;
  // With source folder C:\App and field bin\a.ico this tries C:\App\bin\a.ico; if no such file
  // exists, bin\a.ico is returned.
  std::string joined = JoinPath(SourceStartFolder(sourceFolderField), path);
  return IsExistingFile(joined) ? joined : path;
}

bool IsExistingFile(const std::string& path) {
  if (path.empty()) return false;
  // Folders have attributes too, so success alone does not prove a file and the directory bit is
  // tested.
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsWebAddress(const std::string& text) {
  return text.size() >= 5 && CompareNoCase(text.substr(0, 5).c_str(), "http:") == 0;
}

}  // namespace ui
}  // namespace cg
