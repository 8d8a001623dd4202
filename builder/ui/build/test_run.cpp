/*
 * Minimises the main window, then launches the finished setup file as a separate process in its
 * own folder and returns without waiting for it. A failed launch is reported in a box, and the
 * main window stays minimised.
 */
#include "builder/ui/build/test_run.h"

#include "builder/engine/build_texts.h"
#include "platform/path_rules_std.h"
#include "wingui/message_box.h"

namespace cg {
namespace ui {

void StartTestRun(HWND mainWindow, const std::string& setupPath) {
  ShowWindow(mainWindow, SW_MINIMIZE);
  std::string commandLine = "\"" + setupPath + "\" ";
  std::string folder = FolderPart(setupPath);
  DWORD attributes = GetFileAttributesA(folder.c_str());
  // Without an existing folder the start directory is null, so the process inherits the builder's
  // current one.
  bool folderExists =
      attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(setupPath.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                      folderExists ? folder.c_str() : nullptr, &startup, &process)) {
    wingui::MessageBoxText(mainWindow, kTextTestRunFailed, kTestRunCaption, MB_OK | MB_ICONERROR);
    return;
  }
  // Closing the handles does not end the started process; it only releases the builder's
  // references to it.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

}  // namespace ui
}  // namespace cg
