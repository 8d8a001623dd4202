// The install worker: a thread that writes the package's files, the
// source-folder files below the install folder and then the other files to
// their own destinations, and leaves the records for the uninstaller.
#pragma once

#include <stdio.h>
#include <windows.h>

namespace cg {

// Starts the worker (created suspended, then resumed) and returns its
// thread handle, which the progress page suspends while it asks whether to
// abort and closes after the worker is done; null when no thread can be
// made. At its end the worker sends progressPage kWorkerDone with 1 (both
// passes succeeded, or the installation was being aborted) or 0.
HANDLE StartInstallWorker(HWND progressPage);

}  // namespace cg
