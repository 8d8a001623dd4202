// "-i" + end-install information path: the first step after a restart,
// which performs the deferred registrations and starts the second ("~i").
#pragma once

namespace cg {

// Returns the process exit code.
int RunFinishingAfterRestart(const char* endInstallPath);

}  // namespace cg
