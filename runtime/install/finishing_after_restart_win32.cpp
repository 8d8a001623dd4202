#include <stdio.h>
#include <windows.h>
#include <objbase.h>

#include "runtime/install/finishing_after_restart.h"
#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "platform/temp_files.h"
#include "runtime/install/finishing_dialog.h"
#include "runtime/install/restart_replace.h"
#include "runtime/process/run_program.h"
#include "runtime/session/run_state.h"
#include "runtime/system/end_install_info.h"
#include "runtime/system/system_keys.h"
#include "settings/profile.h"
#include "settings/record_limits.h"

namespace cg {

int RunFinishingAfterRestart(const char* endInstallPath) {
  char path[kTextSize];
  if (!IsNtFamily() && WindowsFolder(path, sizeof path) &&
      JoinPath(path, kWininitBackup, path, sizeof path))
    FileDelete(path);
  if (FileExists(endInstallPath)) {
    char title[kTextSize];
    ReadText(kSectionGeneral, kInfoTitle, "", title, sizeof title, endInstallPath);
    SetLanguage(ReadInteger(kSectionGeneral, kInfoLanguage, 0, endInstallPath));
    SetProductTitle(title);
    // Servers may need COM on the thread that registers them.
    HRESULT com = CoInitialize(NULL);
    RunFinishingDialog(endInstallPath);
    if (SUCCEEDED(com)) CoUninitialize();
  }
  // The second step, the finish page, runs as its own process: "~i" and
  // the same end-install information.
  char arguments[kTextSize + 2] = "~i";
  lstrcpynA(arguments + 2, endInstallPath, kTextSize);
  if (GetModuleFileNameA(NULL, path, sizeof path) - 1 < sizeof path - 1)
    RunProgram(path, arguments, 0);
  return 0;
}

}  // namespace cg
