// Shortcut files made through the shell's link object.
#pragma once

namespace cg {

// Saves a shortcut at linkPath (replacing one that is there) to target with
// its arguments and working folder; the icon is set only when iconFile is
// not blank. 1 when the shell saved it.
int CreateShellLink(const char* linkPath, const char* target, const char* arguments,
                    const char* workingFolder, const char* iconFile, int iconIndex);

}  // namespace cg
