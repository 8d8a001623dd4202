// The percentage bar painted under Wine and read back pixel by pixel.
#include "runtime/ui/progress_bar.h"

#include <gtest/gtest.h>

#include <vector>

namespace cg {
namespace {

class ProgressBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    page_ = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 80,
                            nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(page_, nullptr);
    SendMessageA(page_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
    RECT rect = {10, 10, 210, 40};
    bar_ = CreateProgressBar(page_, rect);
    ASSERT_NE(bar_, nullptr);
  }
  void TearDown() override { DestroyWindow(page_); }

  // The bar's client area as it paints itself, row by row: drawn through
  // WM_PRINTCLIENT into memory, so no other window on the display matters.
  std::vector<COLORREF> Capture(int* width, int* height) {
    RECT client;
    GetClientRect(bar_, &client);
    *width = client.right;
    *height = client.bottom;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, *width, *height);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageA(bar_, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < *height; ++y) {
      for (int x = 0; x < *width; ++x) pixels.push_back(GetPixel(dc, x, y));
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return pixels;
  }

  HWND page_ = nullptr;
  HWND bar_ = nullptr;
};

TEST_F(ProgressBarTest, IsASunkenChildOfItsOwnClass) {
  WNDCLASSA windowClass;
  ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), "CGPB", &windowClass));
  EXPECT_EQ(windowClass.hbrBackground, nullptr);
  EXPECT_EQ(windowClass.hCursor, LoadCursorA(nullptr, IDC_ARROW));
  EXPECT_NE(GetWindowLongA(bar_, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  EXPECT_TRUE(IsWindowVisible(bar_));
  EXPECT_EQ(GetParent(bar_), page_);
  // A second bar on the same page finds the class registered.
  RECT rect = {10, 45, 210, 60};
  EXPECT_NE(CreateProgressBar(page_, rect), nullptr);
}

struct FillCase {
  uint32_t done;
  uint32_t total;
};

// The filled part ends at the fraction times the width, truncated.
TEST_F(ProgressBarTest, FillsTheDonePart) {
  const FillCase cases[] = {{0, 100}, {1, 4}, {2, 3}, {1, 2}, {100, 100}, {5, 0}};
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  for (const FillCase& c : cases) {
    SetProgress(bar_, c.done, c.total);
    int width = 0, height = 0;
    std::vector<COLORREF> pixels = Capture(&width, &height);
    ASSERT_GT(width, 100);
    int filled = c.total == 0 ? 0 : static_cast<int>(double(c.done) / c.total * width);
    // The top row lies above the centred text.
    for (int x = 0; x < width; ++x) {
      EXPECT_EQ(pixels[x], x < filled ? highlight : window)
          << c.done << "/" << c.total << " at x " << x;
    }
  }
}

// Around 50% the text lies across both parts: in the highlight-text colour
// on the done part and in the highlight colour on the rest.
TEST_F(ProgressBarTest, DrawsThePercentageInTheOtherPartsColour) {
  SetProgress(bar_, 1, 2);
  int width = 0, height = 0;
  std::vector<COLORREF> pixels = Capture(&width, &height);
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  const COLORREF highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
  ASSERT_NE(highlight, highlightText);
  int textOnDone = 0, textOnRest = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      COLORREF p = pixels[y * width + x];
      if (x < width / 2 && p == highlightText) ++textOnDone;
      if (x >= width / 2 && p == highlight) ++textOnRest;
    }
  }
  EXPECT_GT(textOnDone, 0);
  EXPECT_GT(textOnRest, 0);
}

TEST_F(ProgressBarTest, RunsBackToEmpty) {
  SetProgress(bar_, 3, 4);
  int width = 0, height = 0;
  ASSERT_EQ(Capture(&width, &height)[0], GetSysColor(COLOR_HIGHLIGHT));
  RunProgressBack(bar_);
  std::vector<COLORREF> pixels = Capture(&width, &height);
  for (int x = 0; x < width; ++x) EXPECT_EQ(pixels[x], GetSysColor(COLOR_WINDOW)) << x;
}

}  // namespace
}  // namespace cg
