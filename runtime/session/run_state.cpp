/*
 * Keeps the run's language, abort flag and title in file-level variables that callers reach
 * through these functions.
 */
#include "runtime/session/run_state.h"

#include "platform/text_rules.h"
#include "settings/record_limits.h"

namespace cg {

namespace {

// Zero-initialised: no constructor runs before the entry point, which has
// none to run them.
int language;
// Volatile, so a worker polling it between items reads memory each time.
volatile int abortRequested;
char windowTitle[kTextSize];

const char kDefaultTitle[] = "Cargomaker";

}  // namespace

void ResetRunState() {
  // Zero-filled memory would mean Korean, so English has to be set explicitly.
  language = 1;
  abortRequested = 0;
  CopyBounded(windowTitle, sizeof windowTitle, kDefaultTitle);
}

int Language() { return language; }

void SetLanguage(int newLanguage) { language = newLanguage; }

// Hands out the live buffer: a later title change shows through a pointer already held.
const char* WindowTitle() { return windowTitle; }

int AbortRequested() { return abortRequested; }

void SetAbortRequested(int abort) { abortRequested = abort; }

void SetWindowTitle(const char* title) { CopyBounded(windowTitle, sizeof windowTitle, title); }

void SetProductTitle(const char* productTitle) {
  if (language == 0) {
    CopyBounded(windowTitle, sizeof windowTitle, productTitle);
    AppendBounded(windowTitle, sizeof windowTitle, " 설치");
  } else {
    CopyBounded(windowTitle, sizeof windowTitle, "Installation of ");
    AppendBounded(windowTitle, sizeof windowTitle, productTitle);
  }
}

}  // namespace cg
