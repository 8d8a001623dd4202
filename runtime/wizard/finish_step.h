// The end of an installation: the finish page and what it offers to open.
#pragma once

#include <stdio.h>
#include <windows.h>

namespace cg {

// Shows the finish page modally (owned by owner, none after a restart),
// then opens the program group's folder, the information document and the
// application as the end-install information file says and the user chose,
// and deletes that file. Outside the after-restart mode it ends by posting
// close to the main window.
void RunFinishStep(const char* endInstallPath, HWND owner);

// The same on a thread of its own, for the install run's main window.
void StartFinishStep();

// The finish page's dialog procedure; lParam of WM_INITDIALOG is the
// end-install information path.
INT_PTR CALLBACK FinishPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace cg
