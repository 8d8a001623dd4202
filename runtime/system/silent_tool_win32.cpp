#include "runtime/system/silent_tool.h"

#include "runtime/process/run_program.h"
#include "runtime/session/install_session.h"
#include "runtime/ui/current_page.h"
#include "runtime/ui/page_notifications.h"
#include "settings/profile.h"

namespace cg {
namespace {

const char kRun[] = "Run";

void ReadExpanded(const char* key, char* out) {
  InstallSession& session = Session();
  ReadText(kRun, key, "", out, kTextSize, session.files.installInfo);
  ExpandFolderWords(out, kTextSize, session.folders);
}

DWORD WINAPI SilentToolWorker(void*) {
  InstallSession& session = Session();
  const char* info = session.files.installInfo;
  // Gives the progress page time to show its full bar.
  Sleep(1000);
  if (KeyExists(kRun, "SilentToolPath", info)) {
    char path[kTextSize];
    char arguments[kTextSize];
    ReadExpanded("SilentToolPath", path);
    ReadExpanded("SilentToolArg", arguments);
    // The background stays; only the page gives way to the program.
    if (ReadInteger(kRun, "HideWizardWindow", 0, info) == 1) ShowWindow(CurrentPage(), SW_HIDE);
    RunProgram(path, arguments, 1);
    if (ReadInteger(kRun, "DeleteSilentTool", 0, info) == 1) DeleteFileA(path);
  }
  PostPageNotification(session.mainWindow, kInstallationFinished, 0);
  return 0;
}

}  // namespace

void StartSilentToolWorker() {
  HANDLE thread = CreateThread(NULL, 0, SilentToolWorker, NULL, 0, NULL);
  if (thread) {
    CloseHandle(thread);
  } else {
    PostPageNotification(Session().mainWindow, kInstallationFinished, 0);
  }
}

}  // namespace cg
