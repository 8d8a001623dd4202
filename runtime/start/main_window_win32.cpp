/*
 * Runs the install wizard's main window from class registration to the end of its message loop.
 * Creating the window starts a timer, and its first tick, delivered by the loop, opens the welcome
 * page. After that the window mostly forwards: keys, moves and close requests go to the current
 * page, and page notifications go to the wizard's sequence. Destroying the window posts the quit
 * message that ends the loop.
 */
#include "runtime/start/main_window.h"

#include "runtime/background/background_look.h"
#include "runtime/resources/resource_ids.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/ui/current_page.h"
#include "runtime/ui/page_notifications.h"
#include "runtime/wizard/page_sequence.h"
#include "runtime/wizard/wizard_pages.h"

namespace cg {

const char kMainWindowClass[] = "CGBG";

namespace {

const UINT_PTR kFirstPageTimer = 100;

int backgroundShown;
int wasMinimised;
BackgroundLook look;

void Paint(HWND window) {
  PAINTSTRUCT paint;
  // BeginPaint runs even with nothing to draw, because it validates the area; without it WM_PAINT
  // would keep coming.
  HDC dc = BeginPaint(window, &paint);
  if (backgroundShown) {
    RECT client;
    GetClientRect(window, &client);
    PaintBackgroundLook(dc, client.right, client.bottom, look);
  }
  EndPaint(window, &paint);
}

// Brings the current page forward and gives it the message; 0 without one.
LRESULT PassToPage(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND page = CurrentPage();
  if (!page) return 0;
  SetForegroundWindow(page);
  return SendMessageA(page, message, wParam, lParam);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      // Stored here, not after CreateWindowExA returns, so the handle is already in the session
      // while creation is still going on.
      Session().mainWindow = window;
      if (backgroundShown) ReadBackgroundLook(Session().files.installInfo, &look);
      SetTimer(window, kFirstPageTimer, backgroundShown ? 500 : 50, NULL);
      return 0;
    case WM_TIMER:
      if (wParam == kFirstPageTimer) {
        // A timer repeats until killed; stopping it before the page opens keeps a later tick from
        // opening the page twice.
        KillTimer(window, kFirstPageTimer);
        OpenWelcomePage();
      }
      return 0;
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_KEYDOWN:
      PassToPage(message, wParam, lParam);
      return 0;
    case WM_CLOSE:
      PassToPage(WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_SYSCOMMAND:
      // The system uses the low four bits itself: 0xF063 must still match SC_CLOSE, 0xF060.
      switch (wParam & 0xFFF0) {
        case SC_MOVE:
        case SC_CLOSE:
          // The window stays where it is: the page moves or closes instead.
          PassToPage(message, wParam, lParam);
          return 0;
        case SC_RESTORE:
          if (CurrentPage()) SetForegroundWindow(CurrentPage());
          // Leaves the switch instead of returning, so DefWindowProcA still does the restore.
          break;
      }
      break;
    case WM_WINDOWPOSCHANGED:
      // Back from the taskbar: the page comes forward once the restore is done.
      if (IsIconic(window)) {
        wasMinimised = 1;
      } else if (wasMinimised) {
        wasMinimised = 0;
        PostPageNotification(window, kToFront, 0);
      }
      break;
    case kPageNotification:
      HandleWizardNotification(window, wParam, lParam);
      return 0;
    case WM_DESTROY:
      Session().mainWindow = NULL;
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

HWND CreateMainWindow(int showBackground) {
  HINSTANCE instance = GetModuleHandleA(NULL);
  WNDCLASSA windowClass;
  ZeroMemory(&windowClass, sizeof windowClass);
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = MainWindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_INSTALL));
  windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
  windowClass.lpszClassName = kMainWindowClass;
  if (!RegisterClassA(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return NULL;
  // Set before CreateWindowExA, which sends WM_CREATE before it returns; that handler picks the
  // timer delay and reads the look by this flag.
  backgroundShown = showBackground;
  wasMinimised = 0;
  int x = 9999, y = 9999, width = 0, height = 0;
  if (showBackground) {
    x = y = 0;
    width = GetSystemMetrics(SM_CXSCREEN);
    height = GetSystemMetrics(SM_CYSCREEN);
  }
  return CreateWindowExA(0, kMainWindowClass, WindowTitle(),
                         WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE, x, y, width, height,
                         NULL, NULL, instance, NULL);
}

void DispatchRunMessage(MSG* message) {
  if (FilterTextPageKey(*message)) return;
  HWND page = CurrentPage();
  if (page && IsDialogMessageA(page, message)) return;
  TranslateMessage(message);
  DispatchMessageA(message);
}

int RunMainWindow(int showBackground) {
  HWND window = CreateMainWindow(showBackground);
  if (!window) return -1;
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  Session().uiShown = 1;
  // GetMessageA gives 0 for WM_QUIT and -1 on an error; the test for more than 0 ends the loop on
  // both.
  MSG message;
  while (GetMessageA(&message, NULL, 0, 0) > 0) DispatchRunMessage(&message);
  return 0;
}

}  // namespace cg
