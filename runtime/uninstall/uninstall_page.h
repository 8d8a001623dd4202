// The uninstall progress page: the stages with their marks, the percentage
// bar, the abort question and the end of the uninstallation.
#pragma once

namespace cg {

// Shows the page (modal, no owner) and runs the worker under it. 1 when the
// uninstallation went through, 0 when it was aborted.
int ShowUninstallPage();

}  // namespace cg
