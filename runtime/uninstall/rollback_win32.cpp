#include "runtime/uninstall/rollback.h"

#include "runtime/session/install_session.h"
#include "runtime/ui/page_notifications.h"

namespace cg {

// PLACEHOLDER until the rollback is built: removes nothing.
void StartRollback(HWND) { PostPageNotification(Session().mainWindow, kRollbackDone, 0); }

}  // namespace cg
