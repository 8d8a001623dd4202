#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include "builder/cli/cgbuild/terminal_host.h"
#include "builder/cli/cgbuild/terminal_io.h"
#include "platform/terminal_text.h"

namespace cg {

namespace {

volatile sig_atomic_t gCancelSignalled = 0;

void OnInterrupt(int) { gCancelSignalled = 1; }

}  // namespace

bool StandardInputIsTerminal() { return isatty(0) != 0; }
bool StandardErrorIsTerminal() { return isatty(2) != 0; }

bool ReadAnswerLine(std::string* line) {
  char buffer[256];
  if (!fgets(buffer, sizeof buffer, stdin)) return false;
  std::string text = buffer;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (!TerminalToSystem(text, line)) line->clear();
  return true;
}

void InstallCancelHandler() {
  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
}

bool CancelSignalled() { return gCancelSignalled != 0; }

}  // namespace cg
