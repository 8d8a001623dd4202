/*
 * Measures the path in the control's own font, drops one leading folder a round until the rest
 * fits, and only then sets the text. With a limit of 100 pixels, "C:\Games\Demo" that is too wide
 * is tried as "Games\Demo", and if that fits the control shows "...\Games\Demo".
 */
#include "runtime/ui/shorten_path.h"

#include "platform/text_rules.h"
#include "settings/record_limits.h"

namespace cg {

namespace {

const int kWidthMargin = 10;

int TextWidth(HDC dc, const char* text) {
  SIZE size = {0, 0};
  GetTextExtentPoint32A(dc, text, static_cast<int>(TextBytes(text)), &size);
  return size.cx;
}

}  // namespace

void ShortenPath(HWND control, const char* path) {
  RECT client;
  GetClientRect(control, &client);
  int limit = client.right - client.left - kWidthMargin;

  HDC dc = GetDC(control);
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0));
  HGDIOBJ previous = font != NULL ? SelectObject(dc, font) : NULL;
  const char* rest = path;
  while (TextWidth(dc, rest) >= limit) {
    // Trail bytes of code page 949 are never a backslash: a byte scan finds
    // only real separators.
    const char* separator = rest;
    while (*separator != 0 && *separator != '\\') ++separator;
    // The last part has no folder left to drop and is kept even when it is too wide.
    if (*separator == 0) break;
    rest = separator + 1;
  }
  if (previous != NULL) SelectObject(dc, previous);
  ReleaseDC(control, dc);

  // An unmoved pointer means nothing was dropped, so the path goes in without the prefix.
  if (rest == path) {
    SetWindowTextA(control, path);
    return;
  }
  // The extra 4 bytes hold the "...\" prefix.
  char shortened[kTextSize + 4];
  CopyBounded(shortened, sizeof shortened, "...\\");
  AppendBounded(shortened, sizeof shortened, rest);
  SetWindowTextA(control, shortened);
}

}  // namespace cg
