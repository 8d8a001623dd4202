// The install run's main window: class "CGBG", captioned with the title
// buffer, on the whole screen when the package has a background, else off
// the screen. It owns the wizard's pages, runs their sequence and passes
// them the keys and system commands it receives; its message loop lasts as
// long as the run.
#pragma once

#include <stdio.h>
#include <windows.h>

namespace cg {

extern const char kMainWindowClass[];

// Registers the class and creates the window (Session().mainWindow); its
// timer opens the welcome page. Null when either fails.
HWND CreateMainWindow(int showBackground);

// One message of the run's loop: the text page's keys first, then the
// current page's dialog keys, else translated and dispatched.
void DispatchRunMessage(MSG* message);

// CreateMainWindow, then shows it and runs the message loop until the
// window is destroyed. 0 after the loop, -1 when the window could not be
// made.
int RunMainWindow(int showBackground);

}  // namespace cg
