#include "runtime/entry/dispatch.h"

#include <stdio.h>
#include <windows.h>

#include "runtime/bootstrap/bootstrap.h"
#include "runtime/entry/command_line.h"
#include "runtime/rules/bounded_copy.h"
#include "runtime/session/run_state.h"
#include "runtime/start/install_start.h"
#include "runtime/texts/english_messages.h"
#include "runtime/ui/message_box.h"

namespace cg {

namespace {

int ShowModuleUsage() {
  ShowMessage(NULL, kTextModuleUsage, MB_OK | MB_ICONEXCLAMATION);
  return 0;
}

}  // namespace

int RunRuntime(const char* commandLine) {
  ResetRunState();
  char argument[kTextSize];
  switch (SelectRunMode(SkipProgramName(commandLine), argument, sizeof argument)) {
    case kModeBootstrap: {
      char ownPath[kTextSize];
      DWORD length = GetModuleFileNameA(NULL, ownPath, sizeof ownPath);
      if (length == 0 || length >= sizeof ownPath) {
        ShowMessage(NULL, kTextCantInitialize, MB_OK | MB_ICONSTOP);
        return -1;
      }
      return RunBootstrap(ownPath);
    }
    case kModeInstall:
      return RunInstallStart(argument);
    default:
      // Finishing after a restart and uninstalling are not part
      // of this image yet: they end as a bare start does.
      return ShowModuleUsage();
  }
}

}  // namespace cg
