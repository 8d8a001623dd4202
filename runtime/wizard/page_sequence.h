// The order of the install wizard's pages and steps, run by the main window
// on each page notification.
#pragma once

#include <stdio.h>
#include <windows.h>

namespace cg {

// The first page, when the main window's timer fires.
void OpenWelcomePage();

// One notification from a page, a worker or the main window itself.
void HandleWizardNotification(HWND mainWindow, WPARAM code, LPARAM value);

}  // namespace cg
