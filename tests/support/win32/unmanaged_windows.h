// Under Xvfb no window manager answers Wine's map and unmap requests; a
// window Wine leaves unmanaged is shown and hidden at once instead of after
// Wine's wait for the manager (two seconds each time a window closes). The
// setting lives in the test prefix, per program.
#pragma once

#include <string>

namespace cg::test {

// For the program with this file name ("CargoMkr.exe"), from its next start.
void LeaveWindowsUnmanaged(const std::string& programFileName);
// For the test program itself: Wine reads the setting as a program starts,
// so it holds from the program's next start (each case of a suite is a
// start of its own; the first one of a fresh prefix pays the wait).
void LeaveOwnWindowsUnmanaged();

}  // namespace cg::test
