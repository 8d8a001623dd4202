/*
 * Stores the command as the key's default value; for C:\a.exe it reads "C:\a.exe" %1, where the
 * shell puts the folder.
 */
#include "builder/ui/app/shell_command.h"

#include <windows.h>

namespace cg {
namespace ui {

void RegisterFolderCommand(const std::string& programPath) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CLASSES_ROOT, kFolderCommandKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return;
  std::string command = "\"" + programPath + "\" %1";
  // The size of a REG_SZ value includes its terminating null.
  RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                 DWORD(command.size() + 1));
  RegCloseKey(key);
}

}  // namespace ui
}  // namespace cg
