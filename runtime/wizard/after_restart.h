// "~i" + end-install information path: the second step after a restart,
// which shows the finish page of the installation.
#pragma once

namespace cg {

// Returns the process exit code.
int RunFinishAfterRestart(const char* endInstallPath);

}  // namespace cg
