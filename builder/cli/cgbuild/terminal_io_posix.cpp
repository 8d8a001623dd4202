#include <signal.h>
#include <stdio.h>
#include <sys/ioctl.h>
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

int TerminalColumns() {
  struct winsize size;
  if (!isatty(2) || ioctl(2, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}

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
  // A terminal closed or a service stopped ends the build as Ctrl+C does:
  // the package's temporary files go, nothing is left under the final name.
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

bool CancelSignalled() { return gCancelSignalled != 0; }

}  // namespace cg
