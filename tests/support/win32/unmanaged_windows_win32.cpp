/*
 * Stores Wine's per-program window setting in the current user's registry; the variant for the
 * running program takes its file name from the module path.
 */
#include "tests/support/win32/unmanaged_windows.h"

#include <windows.h>

namespace cg::test {

void LeaveWindowsUnmanaged(const std::string& programFileName) {
  std::string path = "Software\\Wine\\AppDefaults\\" + programFileName + "\\X11 Driver";
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return;
  // The 2 bytes are the N and its terminating null.
  RegSetValueExA(key, "Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>("N"), 2);
  RegCloseKey(key);
}

void LeaveOwnWindowsUnmanaged() {
  char path[MAX_PATH] = "";
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  // A truncated path gives the full buffer size.
  if (length == 0 || length >= sizeof path) return;
  std::string program = path;
  size_t slash = program.find_last_of("\\/");
  LeaveWindowsUnmanaged(slash == std::string::npos ? program : program.substr(slash + 1));
}

}  // namespace cg::test
