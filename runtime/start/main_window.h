// The install run's main window: class "CGBG", captioned with the title
// buffer, on the whole screen when the package has a background, else off
// the screen; its message loop lasts as long as the run.
#pragma once

namespace cg {

extern const char kMainWindowClass[];

// Registers the class, creates and shows the window and runs the message
// loop until the window is destroyed. 0 after the loop, -1 when the window
// could not be made.
int RunMainWindow(int showBackground);

}  // namespace cg
