/*
 * Keeps a bar's whole state in its window extra bytes, so several bars can exist without sharing
 * variables. SetProgress stores the two counts and invalidates the window; painting then derives
 * the filled width and the percentage from them and copies a finished off-screen image to the
 * screen. RunProgressBack overrides the width with one of its own, which holds until the next
 * SetProgress.
 */
#include "runtime/ui/progress_bar.h"

namespace cg {

namespace {

const char kProgressBarClass[] = "CGPB";

// Window extra bytes: done, total, and the filled width while running back
// (-1 otherwise).
const int kDoneOffset = 0;
const int kTotalOffset = 4;
const int kBackWidthOffset = 8;
// Three LONGs of 4 bytes each. Another field has to raise this, since Windows refuses offsets
// beyond the class's extra bytes.
const int kExtraBytes = 12;

int FilledWidth(HWND bar, int width) {
  LONG back = GetWindowLongA(bar, kBackWidthOffset);
  // 0 is a real width here, the emptied bar, which is why the unset mark is -1.
  if (back >= 0) return back;
  uint32_t done = static_cast<uint32_t>(GetWindowLongA(bar, kDoneOffset));
  uint32_t total = static_cast<uint32_t>(GetWindowLongA(bar, kTotalOffset));
  if (total == 0) return 0;
  // 3 of 4 at a width of 202 gives 0.75 * 202 = 151.5, cut to 151. The division in double avoids
  // the 0 that integers would give.
  double fraction = static_cast<double>(done) / static_cast<double>(total);
  return static_cast<int>(fraction * width);
}

// Looks at the counts alone, so the number stands still while RunProgressBack shrinks the filled
// part.
int Percent(HWND bar) {
  uint32_t done = static_cast<uint32_t>(GetWindowLongA(bar, kDoneOffset));
  uint32_t total = static_cast<uint32_t>(GetWindowLongA(bar, kTotalOffset));
  if (total == 0) return 0;
  return static_cast<int>(static_cast<double>(done) / static_cast<double>(total) * 100.0);
}

// The text drawn once, clipped to part, in colour.
void DrawPercent(HDC dc, const RECT& all, const RECT& part, const char* text, int length,
                 COLORREF colour) {
  // At 0% the done part is empty and at 100% the rest is, leaving nothing to draw there.
  if (part.right <= part.left) return;
  HRGN clip = CreateRectRgnIndirect(&part);
  SelectClipRgn(dc, clip);
  SetTextColor(dc, colour);
  RECT box = all;
  DrawTextA(dc, text, length, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  // SelectClipRgn works with a copy of the region, so the original is still ours to delete.
  SelectClipRgn(dc, NULL);
  DeleteObject(clip);
}

// Draws the whole bar into target.
void Draw(HWND bar, HDC screen) {
  RECT all;
  GetClientRect(bar, &all);
  int width = all.right;
  int height = all.bottom;
  // Drawn off screen first, so the bar never flickers between its parts.
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  // The bar has no font of its own and borrows the page's; on null the DC keeps its default.
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(GetParent(bar), WM_GETFONT, 0, 0));
  HGDIOBJ oldFont = font != NULL ? SelectObject(dc, font) : NULL;

  int filled = FilledWidth(bar, width);
  RECT done = {0, 0, filled, height};
  RECT rest = {filled, 0, width, height};
  FillRect(dc, &done, GetSysColorBrush(COLOR_HIGHLIGHT));
  FillRect(dc, &rest, GetSysColorBrush(COLOR_WINDOW));

  char text[16];
  int length = wsprintfA(text, "%d%%", Percent(bar));
  SetBkMode(dc, TRANSPARENT);
  // The same text goes to the same place twice under different clips, so a digit lying across the
  // edge changes colour in the middle.
  DrawPercent(dc, all, done, text, length, GetSysColor(COLOR_HIGHLIGHTTEXT));
  DrawPercent(dc, all, rest, text, length, GetSysColor(COLOR_HIGHLIGHT));

  BitBlt(screen, 0, 0, width, height, dc, 0, 0, SRCCOPY);
  // A bitmap cannot be deleted while it is selected into a DC, so the old objects go back first.
  if (oldFont != NULL) SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

LRESULT CALLBACK ProgressBarProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      // Extra bytes start as zero, which would read as a bar run back to empty.
      SetWindowLongA(bar, kBackWidthOffset, -1);
      return 0;
    case WM_ERASEBKGND:
      // Reports the background as erased, because Draw covers the whole client area.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(bar, &paint);
      Draw(bar, dc);
      EndPaint(bar, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      Draw(bar, reinterpret_cast<HDC>(wParam));
      return 0;
    default:
      return DefWindowProcA(bar, message, wParam, lParam);
  }
}

}  // namespace

HWND CreateProgressBar(HWND page, const RECT& rect) {
  WNDCLASSA windowClass;
  ZeroMemory(&windowClass, sizeof windowClass);
  windowClass.lpfnWndProc = ProgressBarProc;
  windowClass.cbWndExtra = kExtraBytes;
  windowClass.hInstance = GetModuleHandleA(NULL);
  windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
  windowClass.lpszClassName = kProgressBarClass;
  // Registered per use: a second bar finds the class already there.
  if (!RegisterClassA(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    return NULL;
  }
  return CreateWindowExA(WS_EX_CLIENTEDGE, kProgressBarClass, "", WS_CHILD | WS_VISIBLE, rect.left,
                         rect.top, rect.right - rect.left, rect.bottom - rect.top, page, NULL,
                         GetModuleHandleA(NULL), NULL);
}

void SetProgress(HWND bar, uint32_t done, uint32_t total) {
  // The casts keep the bit pattern and the readers cast back, so counts above 2147483647 survive.
  SetWindowLongA(bar, kDoneOffset, static_cast<LONG>(done));
  SetWindowLongA(bar, kTotalOffset, static_cast<LONG>(total));
  SetWindowLongA(bar, kBackWidthOffset, -1);
  InvalidateRect(bar, NULL, FALSE);
}

void RunProgressBack(HWND bar) {
  RECT all;
  GetClientRect(bar, &all);
  for (int filled = FilledWidth(bar, all.right); filled > 0;) {
    --filled;
    SetWindowLongA(bar, kBackWidthOffset, filled);
    InvalidateRect(bar, NULL, FALSE);
    // Paints at once; otherwise the invalidations would merge and only the last step would show.
    UpdateWindow(bar);
  }
}

}  // namespace cg
