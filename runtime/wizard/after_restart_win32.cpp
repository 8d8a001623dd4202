#include "runtime/wizard/after_restart.h"

#include "runtime/texts/english_messages.h"
#include "runtime/ui/message_box.h"

namespace cg {

// PLACEHOLDER until this role is built: ends as a bare start does.
int RunFinishAfterRestart(const char*) {
  ShowMessage(NULL, kTextModuleUsage, MB_OK | MB_ICONEXCLAMATION);
  return 0;
}

}  // namespace cg
