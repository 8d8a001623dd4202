/*
 * Answers cgbuild's terminal questions through the C runtime and the console API, and turns Ctrl+C
 * into a flag that CancelSignalled reports.
 */
#include <io.h>
#include <stdio.h>
#include <windows.h>

#include "builder/cli/cgbuild/terminal_host.h"
#include "builder/cli/cgbuild/terminal_io.h"
#include "platform/terminal_text.h"

namespace cg {

namespace {

volatile LONG gCancelSignalled = 0;

BOOL WINAPI OnConsoleEvent(DWORD event) {
  // Other events, such as closing the window, pass to the next handler. TRUE below stops the
  // default handler from ending the process.
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  // Windows runs the handler on a thread of its own.
  InterlockedExchange(&gCancelSignalled, 1);
  return TRUE;
}

}  // namespace

bool StandardInputIsTerminal() { return _isatty(_fileno(stdin)) != 0; }
bool StandardErrorIsTerminal() { return _isatty(_fileno(stderr)) != 0; }

int TerminalColumns() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!StandardErrorIsTerminal() ||
      !GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &info))
    return 0;
  // Both edges are inclusive: 0 to 79 is 80 columns.
  return info.srWindow.Right - info.srWindow.Left + 1;
}

bool ReadAnswerLine(std::string* line) {
  char buffer[256];
  if (!fgets(buffer, sizeof buffer, stdin)) return false;
  std::string text = buffer;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (!TerminalToSystem(text, line)) line->clear();
  return true;
}

void InstallCancelHandler() { SetConsoleCtrlHandler(OnConsoleEvent, TRUE); }

bool CancelSignalled() { return gCancelSignalled != 0; }

}  // namespace cg
