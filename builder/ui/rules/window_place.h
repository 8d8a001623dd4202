// Where the builder puts its windows on the screen: the main window at its
// remembered place (or centred when it has none), pulled back onto the
// screen, and pop-up dialogs centred on the main window. Plain arithmetic on
// screen pixels, without the system.
#pragma once

namespace cg {
namespace ui {

struct ScreenRect {
  long left = 0, top = 0, right = 0, bottom = 0;
  long Width() const { return right - left; }
  long Height() const { return bottom - top; }
};

struct ScreenPoint {
  long x = 0, y = 0;
};

// Pulls a window of width x height at (x, y) onto a screen of screenWidth x
// screenHeight: x at most screenWidth - width, then at least 0; y likewise.
ScreenPoint KeepOnScreen(ScreenPoint at, long width, long height, long screenWidth,
                         long screenHeight);

// The main window's first place: the saved position, or the screen's centre
// when either coordinate was never saved (kUnsetWindowPosition); kept on
// the screen.
ScreenPoint MainWindowPlace(long savedX, long savedY, long width, long height, long screenWidth,
                            long screenHeight);

// A dialog of width x height centred on the main window's rectangle, kept
// on the screen.
ScreenPoint CentredOn(const ScreenRect& main, long width, long height, long screenWidth,
                      long screenHeight);

}  // namespace ui
}  // namespace cg
