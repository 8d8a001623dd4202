/*
 * Implements a window class that shows its text as an underlined link and opens a target on a
 * click. Each link window owns a LinkState, created in WM_NCCREATE, kept in the window's user data
 * and deleted in WM_NCDESTROY. The class has to be registered before a link is created, and the
 * target can be set only once the window exists.
 */
#include "builder/ui/window/hyperlink.h"

#include <shellapi.h>

#include "builder/ui/resource_ids.h"
#include "wingui/application.h"
#include "wingui/controls.h"

namespace cg {
namespace ui {

namespace {

// The timer that watches for the mouse leaving the link.
constexpr UINT_PTR kHoverTimer = 100;
constexpr UINT kHoverMilliseconds = 10;
constexpr COLORREF kHotColour = RGB(0, 0, 255);

struct LinkState {
  std::string target;
  bool hot = false;
};

// Null before WM_NCCREATE has stored the state and after WM_NCDESTROY has cleared it, which is why
// callers test it.
LinkState* StateOf(HWND link) {
  return reinterpret_cast<LinkState*>(GetWindowLongPtrA(link, GWLP_USERDATA));
}

// Measures the text in the font it will be drawn with, resizes the window to it, and only then
// reads the client area, so the fill and the underline match the new size.
void Paint(HWND link, LinkState* state) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(link, &paint);
  std::string text = wingui::WindowText(link);
  HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SIZE size = {0, 0};
  GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &size);
  // The control fits its text, so the hot area is the text itself.
  SetWindowPos(link, nullptr, 0, 0, size.cx + 1, size.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  RECT client;
  GetClientRect(link, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  COLORREF colour = state && state->hot ? kHotColour : GetSysColor(COLOR_BTNTEXT);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour);
  DrawTextA(dc, text.c_str(), int(text.size()), &client, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  MoveToEx(dc, client.left, client.bottom - 1, nullptr);
  LineTo(dc, client.right, client.bottom - 1);
  // A pen still selected into a device context cannot be deleted, so the old one goes back first.
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  SelectObject(dc, oldFont);
  EndPaint(link, &paint);
}

void SetHot(HWND link, LinkState* state, bool hot) {
  // Without a change there is no repaint.
  if (state->hot == hot) return;
  state->hot = hot;
  InvalidateRect(link, nullptr, TRUE);
}

LRESULT CALLBACK LinkProcedure(HWND link, UINT message, WPARAM wParam, LPARAM lParam) {
  LinkState* state = StateOf(link);
  switch (message) {
    // Breaks to DefWindowProcA, whose result lets the creation go on and which stores the window's
    // text.
    case WM_NCCREATE:
      SetWindowLongPtrA(link, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new LinkState));
      break;
    case WM_NCDESTROY:
      delete state;
      SetWindowLongPtrA(link, GWLP_USERDATA, 0);
      break;
    // Claims the background as erased, because Paint fills it. Erasing it here too would flicker.
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      Paint(link, state);
      return 0;
    case WM_MOUSEMOVE:
      // Only the step from cold to hot starts the timer, not each move over the link.
      if (state && !state->hot) {
        SetHot(link, state, true);
        SetTimer(link, kHoverTimer, kHoverMilliseconds, nullptr);
      }
      return 0;
    case WM_TIMER:
      if (wParam == kHoverTimer && state) {
        RECT rect;
        POINT cursor;
        GetWindowRect(link, &rect);
        GetCursorPos(&cursor);
        // A window gets no WM_MOUSEMOVE once the mouse is outside, so the timer compares the
        // cursor with the window, both in screen coordinates, and stops itself when the mouse has
        // left.
        if (!PtInRect(&rect, cursor)) {
          KillTimer(link, kHoverTimer);
          SetHot(link, state, false);
        }
      }
      return 0;
    case WM_LBUTTONUP:
      if (state && !state->target.empty())
        ShellExecuteA(link, "open", state->target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
      return 0;
    case WM_SETTEXT: {
      // The default procedure has to store the text first. The repaint then measures it and fits
      // the control to it.
      LRESULT result = DefWindowProcA(link, message, wParam, lParam);
      InvalidateRect(link, nullptr, TRUE);
      return result;
    }
    default:
      break;
  }
  return DefWindowProcA(link, message, wParam, lParam);
}

}  // namespace

bool RegisterHyperlinkClass() {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = LinkProcedure;
  windowClass.hInstance = wingui::Application::Instance();
  windowClass.hCursor =
      LoadCursorA(wingui::Application::Instance(), MAKEINTRESOURCEA(IDR_HAND_CURSOR));
  windowClass.lpszClassName = kHyperlinkClass;
  return RegisterClassA(&windowClass) != 0;
}

void UnregisterHyperlinkClass() {
  UnregisterClassA(kHyperlinkClass, wingui::Application::Instance());
}

void SetHyperlinkTarget(HWND link, const std::string& target) {
  // Without a state the target is dropped silently.
  if (LinkState* state = StateOf(link)) state->target = target;
}

}  // namespace ui
}  // namespace cg
