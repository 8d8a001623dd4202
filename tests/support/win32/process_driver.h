// Drives a runtime process from outside, as a user would: starts it, finds
// its message box, reads the box's caption and text, presses OK, and reads
// the exit code. Also reads another process's command line, so a test can
// see how the runtime started its copy.
#pragma once

#include <stdio.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/win32/seen_box.h"

namespace cg::test {

// A process started for a test; ended and closed on destruction if still
// running, so a failed test leaves no box behind.
class StartedProcess {
 public:
  // Starts commandLine (the program path first, quoted where needed).
  explicit StartedProcess(const std::string& commandLine);
  StartedProcess(DWORD processId);  // an existing process, opened by id
  ~StartedProcess();
  StartedProcess(const StartedProcess&) = delete;
  StartedProcess& operator=(const StartedProcess&) = delete;

  bool Started() const { return process_ != nullptr; }
  DWORD Id() const { return id_; }
  // Waits for a visible top-level dialog box of this process.
  bool WaitForMessageBox(SeenBox* seen, DWORD timeoutMs = 30000) const;
  // Waits for the process to end; its exit code, or nothing on time-out.
  bool WaitForExit(DWORD* exitCode, DWORD timeoutMs = 30000) const;

 private:
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
};

enum BoxIcon {
  kIconNone,
  kIconStop,
  kIconExclamation,
  kIconQuestion,
  kIconInformation,
  kIconUnknown
};

// Which system icon a message box shows, told by its pixels on the screen:
// the box is brought to the top, its icon control captured and compared with
// each system icon drawn on the same background. Retries until the box has
// painted or timeoutMs has passed (then kIconUnknown).
BoxIcon ReadBoxIcon(HWND box, DWORD timeoutMs = 5000);

// Presses the OK button of a message box.
void PressOk(HWND box);

// Waits until path is in use as a running program's file is: it cannot be
// opened for writing. A program just started maps its file a moment after
// its start returns. False after the time-out.
bool WaitUntilInUse(const std::string& path, DWORD timeoutMs = 10000);

// Ids of running processes whose executable file name is exeName (case
// ignored).
std::vector<DWORD> FindProcesses(const char* exeName);
// The command line of another process, in the ANSI code page; empty when it
// cannot be read.
std::string ProcessCommandLine(DWORD processId);

}  // namespace cg::test
