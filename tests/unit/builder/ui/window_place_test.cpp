// Where the builder puts its windows: the main window at its saved place or
// centred, always wholly on the screen, and pop-up dialogs centred on it.
#include <gtest/gtest.h>

#include "builder/ui/rules/window_place.h"
#include "settings/store_layout.h"

namespace cg::ui {
namespace {

constexpr long kScreenWidth = 1024, kScreenHeight = 768;
constexpr long kWidth = 530, kHeight = 480;

struct Place {
  const char* name;
  long savedX, savedY;
  long x, y;
};

const Place kPlaces[] = {
    {"saved and on the screen", 100, 120, 100, 120},
    {"never saved", kUnsetWindowPosition, kUnsetWindowPosition, 1024 / 2 - 530 / 2,
     768 / 2 - 480 / 2},
    {"only x saved", 100, kUnsetWindowPosition, 1024 / 2 - 530 / 2, 768 / 2 - 480 / 2},
    {"off to the right and below", 5000, 5000, 1024 - 530, 768 - 480},
    {"off to the left and above", -300, -20, 0, 0},
    {"exactly at the right edge", 1024 - 530, 0, 1024 - 530, 0},
};

TEST(WindowPlace, TheMainWindowStartsWhollyOnTheScreen) {
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.name);
    ScreenPoint at =
        MainWindowPlace(place.savedX, place.savedY, kWidth, kHeight, kScreenWidth, kScreenHeight);
    EXPECT_EQ(at.x, place.x);
    EXPECT_EQ(at.y, place.y);
  }
}

TEST(WindowPlace, AWindowWiderThanTheScreenKeepsItsLeftEdgeVisible) {
  ScreenPoint at = KeepOnScreen(ScreenPoint{50, 50}, 2000, 1000, kScreenWidth, kScreenHeight);
  EXPECT_EQ(at.x, 0);
  EXPECT_EQ(at.y, 0);
}

TEST(WindowPlace, DialogsAreCentredOnTheMainWindowAndKeptOnTheScreen) {
  ScreenRect main{100, 100, 100 + kWidth, 100 + kHeight};
  ScreenPoint at = CentredOn(main, 220, 100, kScreenWidth, kScreenHeight);
  EXPECT_EQ(at.x, 100 + kWidth / 2 - 110);
  EXPECT_EQ(at.y, 100 + kHeight / 2 - 50);
  // A main window near the corner pulls its dialogs back onto the screen.
  ScreenRect corner{900, 700, 900 + kWidth, 700 + kHeight};
  at = CentredOn(corner, 400, 300, kScreenWidth, kScreenHeight);
  EXPECT_EQ(at.x, kScreenWidth - 400);
  EXPECT_EQ(at.y, kScreenHeight - 300);
}

}  // namespace
}  // namespace cg::ui
