// The uninstaller: "-U" + uninstall information path, and "-u" + product
// title for the clean-up after a restart that ended an uninstallation.
#pragma once

namespace cg {

// Each returns the process exit code.
int RunUninstall(const char* uninstallInfoPath);
int RunUninstallCleanup(const char* productTitle);

}  // namespace cg
