// Undoing an aborted installation: what the install worker wrote and the
// folders it made go again; files it replaced stay.
#pragma once

#include <stdio.h>
#include <windows.h>

namespace cg {

// Starts the rollback thread. It runs progressBar back to empty, removes
// what the uninstall record being built lists and posts kRollbackDone to
// the main window.
void StartRollback(HWND progressBar);

}  // namespace cg
