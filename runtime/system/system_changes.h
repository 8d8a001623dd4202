// The system changes after the package's files are in place: shortcuts,
// registry and INI items, the uninstaller's registration, the end-install
// information and the uninstall information file, then the silent tool.
#pragma once

#include <stdio.h>
#include <windows.h>

namespace cg {

// Runs on the main thread (the install worker has ended); its boxes are
// owned by progressPage. Ends by starting the silent-tool worker, which
// posts kInstallationFinished to the main window.
void RunSystemChanges(HWND progressPage);

}  // namespace cg
