// The about box's link, on a display of its own: it fits its text and turns
// blue while the mouse is over it, and back when the mouse has left.
#include <gtest/gtest.h>

#include "builder/ui/resource_ids.h"
#include "tests/e2e/builder/builder_driver.h"

namespace cg::test {
namespace {

// The colour of the link's underline, read from the screen.
COLORREF UnderlineColour(HWND link) {
  RECT rect;
  GetWindowRect(link, &rect);
  HDC screen = GetDC(nullptr);
  COLORREF colour = GetPixel(screen, rect.left + 2, rect.bottom - 1);
  ReleaseDC(nullptr, screen);
  return colour;
}

bool UnderlineBecomes(HWND link, COLORREF colour) {
  DWORD start = GetTickCount();
  while (UnderlineColour(link) != colour) {
    if (GetTickCount() - start > 5000) return false;
    Sleep(20);
  }
  return true;
}

TEST(BuilderAbout, TheLinkFitsItsTextAndIsBlueWhileTheMouseIsOverIt) {
  BuilderFolder folder("about");
  ASSERT_TRUE(folder.Ready());
  Builder builder(folder);
  ASSERT_TRUE(builder.Started());
  SetCursorPos(0, 0);
  PostMessageA(builder.Window(), WM_SYSCOMMAND, IDM_ABOUT, 0);
  HWND about = builder.WaitForDialogWith(IDC_ABOUT_LINK);
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(WindowCaption(about), "Cargomaker 정보");
  HWND link = GetDlgItem(about, IDC_ABOUT_LINK);

  // Its width is the text's in the default GUI font, and one pixel more.
  std::string text = ControlText(about, IDC_ABOUT_LINK);
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SIZE size = {};
  GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  RECT rect;
  DWORD start = GetTickCount();
  do {
    GetWindowRect(link, &rect);
  } while (rect.right - rect.left != size.cx + 1 && GetTickCount() - start < 5000);
  EXPECT_EQ(rect.right - rect.left, size.cx + 1);
  EXPECT_EQ(rect.bottom - rect.top, size.cy);

  EXPECT_TRUE(UnderlineBecomes(link, GetSysColor(COLOR_BTNTEXT)));
  SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  EXPECT_TRUE(UnderlineBecomes(link, RGB(0, 0, 255)));
  SetCursorPos(0, 0);
  EXPECT_TRUE(UnderlineBecomes(link, GetSysColor(COLOR_BTNTEXT)));

  ASSERT_TRUE(PostCloseCommand(about));
  ASSERT_TRUE(WaitForBoxClosed(about));
  EXPECT_EQ(builder.Close(), 0);
}

}  // namespace
}  // namespace cg::test
