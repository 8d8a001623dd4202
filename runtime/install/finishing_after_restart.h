// "-i" + the RunOnce entry's argument (the end-install information's hash
// and path): the first step after a restart, which performs the deferred
// registrations and starts the second ("~i"). A file that is not the one
// the installation wrote is refused with a message.
#pragma once

namespace cg {

// Returns the process exit code.
int RunFinishingAfterRestart(const char* argument);

}  // namespace cg
