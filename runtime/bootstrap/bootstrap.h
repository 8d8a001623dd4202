// The role of a setup file started by the user: put the runtime copy into the
// Windows folder and hand the package over to it.
#pragma once

namespace cg {

// Name of the runtime copy in the Windows folder.
const char kRuntimeCopyName[] = "CGinst27.exe";

// Runs the bootstrap of the program at ownPath and returns the exit code: 0
// when the copy was started or the bare runtime was started, -1 on failure.
// Shows its own messages.
int RunBootstrap(const char* ownPath);

}  // namespace cg
