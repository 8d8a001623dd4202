// The program's module, its title and main window, and the message loop that
// runs a main window created without a modal loop of its own, so that the
// modeless dialogs it opens get keyboard navigation too.
#pragma once

#include <windows.h>

namespace cg {
namespace wingui {

class Application {
 public:
  static HINSTANCE Instance();
  // The caption of the program's message boxes.
  static const char* Title();
  static void SetTitle(const char* title);
  // The window that owns the program's message boxes.
  static HWND MainWindow();
  static void SetMainWindow(HWND window);

  // Dispatches messages until window is destroyed. Each message goes first
  // to the dialog navigation of the active window, so Tab and the arrow keys
  // move between controls in the main window and in every modeless dialog.
  static void RunUntilDestroyed(HWND window);
};

}  // namespace wingui
}  // namespace cg
