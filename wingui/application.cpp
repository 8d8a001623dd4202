/*
 * Keeps the program's main window and title in two file-wide variables and pumps the thread's
 * messages.
 */
#include "wingui/application.h"

namespace cg {
namespace wingui {

namespace {

HWND gMainWindow = nullptr;
// The pointer is kept, not the text, so the string given to SetTitle must stay alive.
const char* gTitle = "";

// Dialog windows are of the class "#32770"; other windows do no navigation.
bool IsDialogWindow(HWND window) {
  char name[16];
  return GetClassNameA(window, name, sizeof name) && lstrcmpA(name, "#32770") == 0;
}

}  // namespace

HINSTANCE Application::Instance() { return GetModuleHandleA(nullptr); }
const char* Application::Title() { return gTitle; }
void Application::SetTitle(const char* title) { gTitle = title; }
HWND Application::MainWindow() { return gMainWindow; }
void Application::SetMainWindow(HWND window) { gMainWindow = window; }

void Application::RunUntilDestroyed(HWND window) {
  MSG message;
  // Checked after each message, so destroying the window ends the loop before GetMessageA can
  // block again.
  while (IsWindow(window)) {
    BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) break;
    HWND active = GetActiveWindow();
    // A message that dialog navigation has handled must not be dispatched a second time.
    if (active && IsDialogWindow(active) && IsDialogMessageA(active, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace wingui
}  // namespace cg
