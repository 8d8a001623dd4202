// The runtime's own entries in the machine's registry: the control panel's
// uninstall entry and the RunOnce entry that finishes an installation after
// a restart, both named by the product title.
#pragma once

namespace cg {

// Removes the RunOnce value and the uninstall key an earlier installation
// of the same title left behind.
void RemoveEarlierEntries(const char* title);

// The uninstall key of the title with "DisplayName" and "UninstallString" =
// the quoted runtime copy, " -U" and the uninstall information path. 1, or
// 0 when the key or a value cannot be written or the command does not fit.
int WriteUninstallEntry(const char* title, const char* displayName, const char* runtimeCopy,
                        const char* uninstallInfoPath);

// The RunOnce value of the title: the quoted runtime copy, " -i" and the
// argument that names the end-install information. 1 or 0 as above.
int WriteRunOnceEntry(const char* title, const char* runtimeCopy, const char* argument);

}  // namespace cg
