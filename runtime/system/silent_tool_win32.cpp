/*
 * Runs the package's optional last program on a thread of its own, so that the unlimited wait does
 * not block the thread that starts it. Each path ends in one kInstallationFinished: the worker
 * posts it, or the starter does when no worker exists.
 */
#include "runtime/system/silent_tool.h"

#include "runtime/process/run_program.h"
#include "runtime/session/install_session.h"
#include "runtime/system/install_info_text.h"
#include "runtime/ui/current_page.h"
#include "runtime/ui/page_notifications.h"
#include "settings/install_info_keys.h"
#include "settings/profile.h"

namespace cg {
namespace {

DWORD WINAPI SilentToolWorker(void*) {
  InstallSession& session = Session();
  const char* info = session.files.installInfo;
  // Gives the progress page time to show its full bar.
  Sleep(1000);
  char path[kTextSize];
  // Without a configured path the whole block is skipped and only the notification remains.
  if (ReadExpandedText(kSectionRun, kInfoSilentToolPath, "", path)) {
    char arguments[kTextSize];
    ReadExpandedText(kSectionRun, kInfoSilentToolArg, "", arguments);
    // The background stays; only the page gives way to the program.
    if (ReadInteger(kSectionRun, kInfoHideWizardWindow, 0, info) == 1)
      ShowWindow(CurrentPage(), SW_HIDE);
    RunProgram(path, arguments, 1);
    // Comes after the wait because Windows does not delete a program file that is still running.
    if (ReadInteger(kSectionRun, kInfoDeleteSilentTool, 0, info) == 1) DeleteFileA(path);
  }
  PostPageNotification(session.mainWindow, kInstallationFinished, 0);
  return 0;
}

}  // namespace

void StartSilentToolWorker() {
  HANDLE thread = CreateThread(NULL, 0, SilentToolWorker, NULL, 0, NULL);
  if (thread) {
    // Closing the handle does not stop the thread; nobody waits on it, as the posted message
    // reports the end.
    CloseHandle(thread);
  } else {
    PostPageNotification(Session().mainWindow, kInstallationFinished, 0);
  }
}

}  // namespace cg
