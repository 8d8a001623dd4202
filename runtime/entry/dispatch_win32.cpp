/*
 * Runs one role per call: the command line is reduced to a mode and an argument, and the mode's
 * case hands the argument to that role's function, whose result becomes the exit code. The
 * bootstrap differs, as it needs the path of the running image instead.
 */
#include "runtime/entry/dispatch.h"

#include <stdio.h>
#include <windows.h>

#include "platform/text_rules.h"
#include "runtime/bootstrap/bootstrap.h"
#include "runtime/entry/command_line.h"
#include "runtime/install/finishing_after_restart.h"
#include "runtime/session/run_state.h"
#include "runtime/start/install_start.h"
#include "runtime/texts/english_messages.h"
#include "runtime/ui/message_box.h"
#include "runtime/uninstall/uninstaller.h"
#include "runtime/wizard/after_restart.h"
#include "settings/record_limits.h"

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
      // GetModuleFileNameA returns 0 on failure and the buffer size when the path was cut, so a
      // length equal to the buffer is refused too; otherwise the bootstrap would get a truncated
      // path.
      if (length == 0 || length >= sizeof ownPath) {
        ShowMessage(NULL, kTextCantInitialize, MB_OK | MB_ICONSTOP);
        return -1;
      }
      return RunBootstrap(ownPath);
    }
    case kModeInstall:
      return RunInstallStart(argument);
    case kModeDeferredRegistrations:
      return RunFinishingAfterRestart(argument);
    case kModeFinishAfterRestart:
      return RunFinishAfterRestart(argument);
    case kModeUninstall:
      return RunUninstall(argument);
    case kModeUninstallCleanup:
      return RunUninstallCleanup(argument);
    // An unknown switch doesn't arrive here, since SelectRunMode turns it into kModeBootstrap.
    default:
      return ShowModuleUsage();
  }
}

}  // namespace cg
