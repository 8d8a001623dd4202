/*
 * On the NT family a failed step towards the privilege returns before ExitWindowsEx is reached.
 */
#include "runtime/process/system_restart.h"

#include <stdio.h>
#include <windows.h>

#include "runtime/install/restart_replace.h"

namespace cg {

void RestartSystem() {
  if (IsNtFamily()) {
    HANDLE token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
      return;
    TOKEN_PRIVILEGES privileges;
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // AdjustTokenPrivileges can return success without having assigned the privilege; only
    // GetLastError tells, and it must be read before CloseHandle can change it.
    int enabled =
        LookupPrivilegeValueA(NULL, "SeShutdownPrivilege", &privileges.Privileges[0].Luid) &&
        AdjustTokenPrivileges(token, FALSE, &privileges, 0, NULL, NULL) &&
        GetLastError() == ERROR_SUCCESS;
    CloseHandle(token);
    if (!enabled) return;
  }
  ExitWindowsEx(EWX_REBOOT, 0);
}

}  // namespace cg
