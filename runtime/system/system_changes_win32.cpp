#include "runtime/system/system_changes.h"

#include "runtime/session/install_session.h"
#include "runtime/ui/page_notifications.h"

namespace cg {

// PLACEHOLDER until the step is built: changes nothing.
void RunSystemChanges(HWND) {
  PostPageNotification(Session().mainWindow, kInstallationFinished, 0);
}

}  // namespace cg
