#include "runtime/uninstall/uninstaller.h"

#include "runtime/texts/english_messages.h"
#include "runtime/ui/message_box.h"

namespace cg {

// PLACEHOLDER until this role is built: ends as a bare start does.
int RunUninstall(const char*) {
  ShowMessage(NULL, kTextModuleUsage, MB_OK | MB_ICONEXCLAMATION);
  return 0;
}

int RunUninstallCleanup(const char*) {
  ShowMessage(NULL, kTextModuleUsage, MB_OK | MB_ICONEXCLAMATION);
  return 0;
}

}  // namespace cg
