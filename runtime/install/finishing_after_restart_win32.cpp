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
#include "runtime/system/after_restart_info.h"
#include "runtime/system/end_install_info.h"
#include "runtime/system/system_keys.h"
#include "runtime/texts/english_messages.h"
#include "runtime/ui/message_box.h"
#include "settings/profile.h"
#include "settings/record_limits.h"

namespace cg {

int RunFinishingAfterRestart(const char* argument) {
  char path[kTextSize];
  if (!IsNtFamily() && WindowsFolder(path, sizeof path) &&
      JoinPath(path, kWininitBackup, path, sizeof path))
    FileDelete(path);
  HANDLE held;
  AfterRestartInfo found = OpenAfterRestartInfo(argument, path, &held);
  if (found == AfterRestartInfo::kRefused) {
    // Nothing that such a file names is registered or started.
    ShowMessage(NULL, kTextForeignInstallInformation, MB_OK | MB_ICONSTOP);
    return -1;
  }
  if (found == AfterRestartInfo::kFound) {
    char title[kTextSize];
    ReadText(kSectionGeneral, kInfoTitle, "", title, sizeof title, path);
    SetLanguage(ReadInteger(kSectionGeneral, kInfoLanguage, 0, path));
    SetProductTitle(title);
    // Servers may need COM on the thread that registers them.
    HRESULT com = CoInitialize(NULL);
    RunFinishingDialog(path);
    if (SUCCEEDED(com)) CoUninitialize();
    CloseHandle(held);
  }
  // The second step, the finish page, runs as its own process: "~i" and
  // the same argument, which it checks again.
  char arguments[kTextSize + 2] = "~i";
  lstrcpynA(arguments + 2, argument, kTextSize);
  if (GetModuleFileNameA(NULL, path, sizeof path) - 1 < sizeof path - 1)
    RunProgram(path, arguments, 0);
  return 0;
}

}  // namespace cg
