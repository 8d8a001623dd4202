// The uninstall worker: the thread that removes what the installation made,
// stage by stage, telling the uninstall page each stage and step.
#pragma once

#include <stdio.h>
#include <windows.h>

namespace cg {

// Starts the worker for page; its handle, which the page closes once the
// worker has sent kUninstallWorkerDone. Null when no thread can be made.
HANDLE StartUninstallWorker(HWND page);

}  // namespace cg
