/*
 * Builds a bounded, quoted command line, picks a working folder and hands both to CreateProcessA,
 * blocking until the new process ends if asked to.
 */
#include "runtime/process/run_program.h"

#include <stdio.h>
#include <windows.h>

#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "platform/text_rules.h"
#include "settings/record_limits.h"

namespace cg {

int RunProgram(const char* programPath, const char* arguments, int wait, unsigned long* exitCode) {
  const char* program = FileExists(programPath) ? programPath : FileNamePart(programPath);

  // Room for a quoted full path, the blank and a full argument path. A line
  // that does not fit is not started cut.
  char commandLine[3 * kTextSize];
  if (!QuoteText(program, commandLine, sizeof commandLine) ||
      !AppendBounded(commandLine, sizeof commandLine, " ") ||
      !AppendBounded(commandLine, sizeof commandLine, arguments)) {
    return 0;
  }

  char folder[kTextSize];
  const char* workingFolder = NULL;
  // Taken from programPath, not program, which may be a bare file name by now. NULL leaves the new
  // process in the caller's current folder.
  if (FolderPart(programPath, folder, sizeof folder) && FolderExists(folder)) {
    workingFolder = folder;
  }

  STARTUPINFOA startup;
  ZeroMemory(&startup, sizeof startup);
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process;
  // With no application name given, Windows takes the program from the first quoted part of
  // commandLine.
  if (!CreateProcessA(NULL, commandLine, NULL, NULL, FALSE, 0, NULL, workingFolder, &startup,
                      &process)) {
    return 0;
  }
  if (wait) {
    WaitForSingleObject(process.hProcess, INFINITE);
    if (exitCode) GetExitCodeProcess(process.hProcess, exitCode);
  }
  // Closing these handles does not end the program, even one that was not waited for.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return 1;
}

}  // namespace cg
