// Restarting Windows once the runtime has done its work, when the user
// asked for it.
#pragma once

namespace cg {

// On the NT family the shutdown privilege is enabled first, and Windows is
// restarted only when that succeeded; Windows 9x restarts at once.
void RestartSystem();

}  // namespace cg
