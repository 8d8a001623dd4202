// The installer program of the package ([Run] SilentToolPath), run last on
// a worker thread once the system changes are made.
#pragma once

namespace cg {

// Starts the worker: after a second it runs the program with [Run]
// SilentToolArg (both with their folder words) and waits for it without a
// time limit, hiding the current wizard page meanwhile when [Run]
// HideWizardWindow is 1 and deleting the program afterwards when [Run]
// DeleteSilentTool is 1. In every case, also when the worker cannot be
// started, kInstallationFinished is posted to Session().mainWindow.
void StartSilentToolWorker();

}  // namespace cg
