#include "runtime/start/main_window.h"

#include <stdio.h>
#include <windows.h>

#include "runtime/session/run_state.h"
#include "runtime/ui/current_page.h"

namespace cg {

const char kMainWindowClass[] = "CGBG";

namespace {

const UINT_PTR kFirstPageTimer = 100;
const unsigned kIconResource = 1055;

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == kFirstPageTimer) {
        KillTimer(window, kFirstPageTimer);
        // The wizard's first page opens here; until it exists the run ends.
        DestroyWindow(window);
      }
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int RunMainWindow(int showBackground) {
  HINSTANCE instance = GetModuleHandleA(NULL);
  WNDCLASSA windowClass;
  char* bytes = reinterpret_cast<char*>(&windowClass);
  for (unsigned i = 0; i < sizeof windowClass; ++i) bytes[i] = 0;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = MainWindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(kIconResource));
  windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
  windowClass.lpszClassName = kMainWindowClass;
  if (!RegisterClassA(&windowClass)) return -1;
  int x = 9999, y = 9999, width = 0, height = 0;
  if (showBackground) {
    x = y = 0;
    width = GetSystemMetrics(SM_CXSCREEN);
    height = GetSystemMetrics(SM_CYSCREEN);
  }
  HWND window = CreateWindowExA(0, kMainWindowClass, WindowTitle(),
                                WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE, x, y, width,
                                height, NULL, NULL, instance, NULL);
  if (!window) return -1;
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  SetTimer(window, kFirstPageTimer, showBackground ? 500 : 50, NULL);
  MSG message;
  while (GetMessageA(&message, NULL, 0, 0) > 0) {
    HWND page = CurrentPage();
    if (page && IsDialogMessageA(page, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}

}  // namespace cg
