// "~i" + the RunOnce entry's argument (the end-install information's hash
// and path): the second step after a restart, which shows the finish page
// of the installation, then removes the file. A file that is not the one
// the installation wrote is refused with a message.
#pragma once

namespace cg {

// Returns the process exit code.
int RunFinishAfterRestart(const char* argument);

}  // namespace cg
