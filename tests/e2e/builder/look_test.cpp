// The look of a package set only on the Window page: the author picks the
// wizard picture in the chooser, types the stamp, switches the background
// on with its texts, picks both gradient colours in the colour dialog and
// looks at the preview; then builds and test-runs the package. The setup's
// background window shows the preview's pixels wherever its first page does
// not cover it, and the page shows the picture as the chooser previewed it,
// with the stamp. Pixels are read from the screen, so the case has a
// display of its own; the runtime's copy in the Windows folder is shared
// with the runtime's tests, so it runs alone.
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "builder/ui/resource_ids.h"
#include "runtime/resources/resource_ids.h"
#include "tests/e2e/builder/build_fixture.h"
#include "tests/support/win32/pixels.h"
#include "tests/support/win32/test_bitmap.h"

namespace cg::test {
namespace {

RECT ScreenRect(HWND window, int control) {
  RECT rect;
  GetWindowRect(GetDlgItem(window, control), &rect);
  return rect;
}

RECT ClientOnScreen(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return client;
}

// Picks a colour for a swatch of the Window page in the colour dialog.
bool PickColour(const Builder& builder, HWND page, int swatch, int red, int green, int blue) {
  RECT rect = ScreenRect(page, swatch);
  POINT at = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  ScreenToClient(page, &at);
  PostMessageA(page, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  PostMessageA(page, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  HWND dialog = WaitForPage(builder.Process(), kPageWaitMs, builder.Window());
  const int kRed = 706, kGreen = 707, kBlue = 708;
  return dialog && TypeText(dialog, kRed, std::to_string(red)) &&
         TypeText(dialog, kGreen, std::to_string(green)) &&
         TypeText(dialog, kBlue, std::to_string(blue)) &&
         PostMessageA(dialog, WM_COMMAND, IDOK, 0) && WaitForBoxClosed(dialog);
}

// The picture as drawn in a frame: its block of width by height centred in
// the frame's rectangle inset by one pixel.
std::vector<uint32_t> CentredPicture(const RECT& frame, int width, int height) {
  RECT area = frame;
  InflateRect(&area, -1, -1);
  RECT block = {area.left + (area.right - area.left - width) / 2,
                area.top + (area.bottom - area.top - height) / 2, 0, 0};
  block.right = block.left + width;
  block.bottom = block.top + height;
  return WindowPixels(nullptr, block);
}

TEST(BuilderLook, PackageShowsTheLookOfTheWindowPageAsItsPreviewDid) {
  BuilderFolder folder("look");
  ASSERT_TRUE(folder.Ready());
  GeneralFields fields = BuildableFields(folder.Path());
  std::string picture = folder.Path() + "\\위자드.bmp";
  ASSERT_TRUE(WriteFileBytes(picture, MakeTestBitmap(128, 256)));
  Builder builder(folder);
  ASSERT_TRUE(builder.Started());
  ASSERT_TRUE(CreateProject(builder, "Look"));
  ASSERT_TRUE(FillGeneralPage(builder, fields));

  SendDlgItemMessageA(builder.Window(), IDC_PAGE_TABS, TCM_SETCURFOCUS, 1, 0);
  HWND page = builder.Page(1);
  for (int i = 0; i < 100 && builder.ShownPage() != 1; ++i) Sleep(50);
  ASSERT_EQ(builder.ShownPage(), 1);
  // The picture chosen in the chooser, whose preview is kept for later.
  ASSERT_TRUE(ClickButton(page, IDC_WINDOW_BITMAP_BROWSE));
  HWND chooser = builder.WaitForDialog("위자드 창 비트맵 찾아보기");
  ASSERT_NE(chooser, nullptr);
  // The file name field (cmb13, or edt1 in older dialogs), typed into.
  ASSERT_TRUE(TypeText(chooser, 0x47c, picture) || TypeText(chooser, 0x480, picture));
  PostMessageA(chooser, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitForControlText(page, IDC_WINDOW_BITMAP, picture));
  ASSERT_TRUE(ClickButton(page, IDC_WINDOW_BITMAP_BROWSE));
  chooser = builder.WaitForDialog("위자드 창 비트맵 찾아보기");
  ASSERT_NE(chooser, nullptr);
  HWND hook = FindWindowExA(chooser, nullptr, "#32770", nullptr);
  while (hook && !GetDlgItem(hook, IDC_BITMAP_PICTURE))
    hook = FindWindowExA(chooser, hook, "#32770", nullptr);
  ASSERT_NE(hook, nullptr);
  ASSERT_TRUE(WaitForControlText(hook, IDC_BITMAP_INFO, picture + " (128X256, 8BPP)"));
  RedrawWindow(hook, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  Sleep(200);
  std::vector<uint32_t> previewed = CentredPicture(ScreenRect(hook, IDC_BITMAP_PICTURE), 128, 256);
  PostMessageA(chooser, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitForBoxClosed(chooser));

  ASSERT_TRUE(TypeText(page, IDC_WINDOW_STAMP, "(주)카고메이커"));
  ASSERT_TRUE(SetChecked(page, IDC_WINDOW_BACKGROUND, true));
  ASSERT_TRUE(TypeText(page, IDC_WINDOW_HEADER, "데모 제품 설치"));
  ASSERT_TRUE(TypeText(page, IDC_WINDOW_FOOTER, "(주)카고메이커"));
  ASSERT_TRUE(PickColour(builder, page, IDC_WINDOW_COLOUR1, 0, 96, 64));
  ASSERT_TRUE(PickColour(builder, page, IDC_WINDOW_COLOUR2, 200, 220, 160));

  ASSERT_TRUE(ClickButton(page, IDC_WINDOW_PREVIEW));
  HWND preview = nullptr;
  for (int i = 0; i < 200 && !(preview = FindWindowA("CGPBW", nullptr)); ++i) Sleep(50);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(WindowCaption(preview), "데모 제품 설치");
  RedrawWindow(preview, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  Sleep(300);
  RECT client = ClientOnScreen(preview);
  std::vector<uint32_t> previewPixels = WindowPixels(nullptr, client);
  PostMessageA(preview, WM_KEYDOWN, VK_ESCAPE, 0);
  for (int i = 0; i < 200 && IsWindow(preview); ++i) Sleep(50);

  std::string setup = fields.outputFolder + "\\" + fields.fileName;
  HWND completion = BuildToCompletion(builder);
  ASSERT_NE(completion, nullptr) << DescribeWindows(builder.Process().Id());
  ASSERT_TRUE(ClickButton(completion, IDC_COMPLETION_TEST));
  std::unique_ptr<StartedProcess> setupCopy = WaitForSetupCopy(setup);
  ASSERT_NE(setupCopy, nullptr);
  HWND welcome =
      WaitForPageWithText(*setupCopy, IDC_WELCOME_TEXT, "데모 제품의 설치를 시작합니다.");
  ASSERT_NE(welcome, nullptr) << DescribeWindows(setupCopy->Id());
  EXPECT_EQ(ControlText(welcome, IDC_STAMP_TEXT), "(주)카고메이커");
  HWND background = FindWindowA("CGBG", "데모 제품 설치");
  ASSERT_NE(background, nullptr);
  RedrawWindow(background, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  RedrawWindow(welcome, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Sleep(500);

  // The background: the preview's pixels wherever the page leaves it free.
  RECT runtimeClient = ClientOnScreen(background);
  ASSERT_EQ(runtimeClient.left, client.left);
  ASSERT_EQ(runtimeClient.top, client.top);
  ASSERT_EQ(runtimeClient.right, client.right);
  ASSERT_EQ(runtimeClient.bottom, client.bottom);
  std::vector<uint32_t> shown = WindowPixels(nullptr, runtimeClient);
  RECT covered;
  GetWindowRect(welcome, &covered);
  int width = client.right - client.left, compared = 0, differing = 0;
  for (int y = 0; y < client.bottom - client.top; ++y) {
    for (int x = 0; x < width; ++x) {
      POINT at = {client.left + x, client.top + y};
      if (PtInRect(&covered, at)) continue;
      ++compared;
      differing += shown[size_t(y) * width + x] != previewPixels[size_t(y) * width + x];
    }
  }
  EXPECT_GT(compared, width * 100);
  EXPECT_EQ(differing, 0) << "of " << compared << " pixels beside the page";
  EXPECT_EQ(shown[5], 0x406000u) << "the first colour at the top";

  // The picture: as the chooser previewed it, which is the bitmap itself.
  std::vector<uint32_t> onPage = CentredPicture(ScreenRect(welcome, IDC_PICTURE_FRAME), 128, 256);
  EXPECT_EQ(onPage, previewed);
  int wrong = 0;
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 128; ++x) wrong += onPage[size_t(y) * 128 + x] != TestBitmapColour(x, y);
  EXPECT_EQ(wrong, 0);

  setupCopy.reset();
  EXPECT_EQ(builder.Close(), 0);
}

}  // namespace
}  // namespace cg::test
