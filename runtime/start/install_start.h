// The start of an installation ("-I" + package path): the run's temporary
// files, the package's install information, the single-instance check and
// the main window's message loop.
#pragma once

namespace cg {

// Returns the process exit code: 0 after a normal end or when another copy
// of the same installation is already running, -1 on failure.
int RunInstallStart(const char* packagePath);

}  // namespace cg
