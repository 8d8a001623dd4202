// The one entry of every role of the runtime.
#pragma once

namespace cg {

// Runs the role that commandLine (the full line, program name first) selects
// and returns the process exit code.
int RunRuntime(const char* commandLine);

}  // namespace cg
