/*
 * Computes window positions in whole pixels. Both placing functions work out a wished position and
 * pass it through KeepOnScreen last.
 */
#include "builder/ui/rules/window_place.h"

#include "settings/store_layout.h"

namespace cg {
namespace ui {

ScreenPoint KeepOnScreen(ScreenPoint at, long width, long height, long screenWidth,
                         long screenHeight) {
  // The lower bound comes last and wins: a window 1000 wide on a screen of 800 gets -200, then 0,
  // so its left edge stays visible.
  if (at.x > screenWidth - width) at.x = screenWidth - width;
  if (at.x < 0) at.x = 0;
  if (at.y > screenHeight - height) at.y = screenHeight - height;
  if (at.y < 0) at.y = 0;
  return at;
}

ScreenPoint MainWindowPlace(long savedX, long savedY, long width, long height, long screenWidth,
                            long screenHeight) {
  ScreenPoint at{savedX, savedY};
  // One unset coordinate discards the other too.
  if (savedX == kUnsetWindowPosition || savedY == kUnsetWindowPosition)
    at = ScreenPoint{screenWidth / 2 - width / 2, screenHeight / 2 - height / 2};
  return KeepOnScreen(at, width, height, screenWidth, screenHeight);
}

ScreenPoint CentredOn(const ScreenRect& main, long width, long height, long screenWidth,
                      long screenHeight) {
  ScreenPoint at{main.left + main.Width() / 2 - width / 2,
                 main.top + main.Height() / 2 - height / 2};
  return KeepOnScreen(at, width, height, screenWidth, screenHeight);
}

}  // namespace ui
}  // namespace cg
