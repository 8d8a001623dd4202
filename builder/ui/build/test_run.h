// The test run after a build: the main window goes to the task bar and the
// new setup file starts as the author's users will start it.
#pragma once

#include <windows.h>

#include <string>

namespace cg {
namespace ui {

// Minimises mainWindow and starts setupPath in its own folder without
// waiting for it; a setup file that cannot start is said so.
void StartTestRun(HWND mainWindow, const std::string& setupPath);

}  // namespace ui
}  // namespace cg
