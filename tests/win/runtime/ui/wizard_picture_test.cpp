// The wizard picture drawn into a page's frame under Wine, read back pixel
// by pixel from the page's client area drawn in memory.
#include "runtime/ui/wizard_picture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "runtime/resources/resource_ids.h"

namespace cg {
namespace {

// A colour no picture of these tests uses: what the page shows where no
// picture was drawn.
const COLORREF kPageColour = RGB(1, 2, 3);

// Picture pixel colour at (x, y) counted from the top-left corner.
COLORREF PictureColour(int x, int y) { return RGB(x & 0xFF, y & 0xFF, 0x55); }

void Put32(std::vector<uint8_t>* out, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) (*out)[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A BMP file of PictureColour pixels: 24-bit, or 8-bit with a colour table
// of one entry per pixel (width * height at most 256). The type field is
// "XX": the runtime does not look at it.
std::vector<uint8_t> MakeBmp(int width, int height, int bitCount, bool topDown = false) {
  int colours = bitCount == 8 ? width * height : 0;
  uint32_t stride = ((width * bitCount + 31) / 32) * 4;
  std::vector<uint8_t> file(14 + 40 + colours * 4 + stride * height, 0);
  file[0] = 'X';
  file[1] = 'X';
  Put32(&file, 14, 40);
  Put32(&file, 18, width);
  Put32(&file, 22, topDown ? -height : height);
  file[26] = 1;
  file[28] = static_cast<uint8_t>(bitCount);
  Put32(&file, 46, colours);
  size_t table = 54;
  size_t bits = table + colours * 4;
  for (int y = 0; y < height; ++y) {
    int row = topDown ? y : height - 1 - y;
    for (int x = 0; x < width; ++x) {
      COLORREF c = PictureColour(x, y);
      if (bitCount == 8) {
        int index = y * width + x;
        file[table + index * 4 + 0] = GetBValue(c);
        file[table + index * 4 + 1] = GetGValue(c);
        file[table + index * 4 + 2] = GetRValue(c);
        file[bits + row * stride + x] = static_cast<uint8_t>(index);
      } else {
        size_t at = bits + row * stride + x * 3;
        file[at + 0] = GetBValue(c);
        file[at + 1] = GetGValue(c);
        file[at + 2] = GetRValue(c);
      }
    }
  }
  return file;
}

class WizardPictureTest : public ::testing::Test {
 protected:
  // The frame covers page pixels 10..89 by 10..69; inset by one pixel the
  // picture may use 11..88 by 11..68 (78 by 58).
  static const int kInnerLeft = 11, kInnerTop = 11, kInnerWidth = 78, kInnerHeight = 58;

  void SetUp() override {
    page_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 120, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(page_, nullptr);
    HWND frame = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, 80, 60, page_,
                                 reinterpret_cast<HMENU>(IDC_PICTURE_FRAME),
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(frame, nullptr);
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    bitmap_ = CreateCompatibleBitmap(screen, 200, 120);
    ReleaseDC(nullptr, screen);
    old_ = SelectObject(dc_, bitmap_);
  }
  void TearDown() override {
    SetWizardPicture(nullptr, 0);
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
    DestroyWindow(page_);
  }

  COLORREF At(int x, int y) { return GetPixel(dc_, x, y); }

  // The page's client area in kPageColour, then the picture over it.
  void Paint(const std::vector<uint8_t>& bmp) {
    RECT all = {0, 0, 200, 120};
    HBRUSH brush = CreateSolidBrush(kPageColour);
    FillRect(dc_, &all, brush);
    DeleteObject(brush);
    SetWizardPicture(bmp.data(), static_cast<uint32_t>(bmp.size()));
    PaintWizardPicture(page_, dc_);
    GdiFlush();
  }

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  HWND page_ = nullptr;
};

struct CentreCase {
  int width, height, bitCount;
  bool topDown;
};

TEST_F(WizardPictureTest, CentresASmallerPicture) {
  const CentreCase cases[] = {{40, 30, 24, false}, {40, 30, 24, true}, {16, 16, 8, false}};
  for (const CentreCase& c : cases) {
    Paint(MakeBmp(c.width, c.height, c.bitCount, c.topDown));
    int left = kInnerLeft + (kInnerWidth - c.width) / 2;
    int top = kInnerTop + (kInnerHeight - c.height) / 2;
    for (int y : {0, c.height / 2, c.height - 1}) {
      for (int x : {0, c.width / 2, c.width - 1}) {
        EXPECT_EQ(At(left + x, top + y), PictureColour(x, y))
            << c.width << "x" << c.height << "@" << c.bitCount << " at " << x << "," << y;
      }
    }
    EXPECT_EQ(At(left - 1, top), kPageColour);
    EXPECT_EQ(At(left + c.width, top + c.height - 1), kPageColour);
    EXPECT_EQ(At(left, top - 1), kPageColour);
    EXPECT_EQ(At(left, top + c.height), kPageColour);
  }
}

// A larger picture shows its central part and nothing outside the inset
// frame.
TEST_F(WizardPictureTest, ShowsTheMiddleOfALargerPicture) {
  for (bool topDown : {false, true}) {
    // An odd height: the rows cut above and below differ by one.
    Paint(MakeBmp(200, 101, 24, topDown));
    int skipX = (200 - kInnerWidth) / 2;
    int skipY = (101 - kInnerHeight) / 2;
    EXPECT_EQ(At(kInnerLeft, kInnerTop), PictureColour(skipX, skipY)) << topDown;
    EXPECT_EQ(At(kInnerLeft + kInnerWidth - 1, kInnerTop + kInnerHeight - 1),
              PictureColour(skipX + kInnerWidth - 1, skipY + kInnerHeight - 1))
        << topDown;
    EXPECT_EQ(At(kInnerLeft - 1, kInnerTop), kPageColour);
    EXPECT_EQ(At(kInnerLeft + kInnerWidth, kInnerTop), kPageColour);
    EXPECT_EQ(At(kInnerLeft, kInnerTop + kInnerHeight), kPageColour);
  }
}

// Damaged headers from a package draw nothing (and read nothing past the
// block's length).
TEST_F(WizardPictureTest, IgnoresAPictureWhoseHeadersDoNotFit) {
  std::vector<uint8_t> good = MakeBmp(40, 30, 24);
  std::vector<std::vector<uint8_t>> bad;
  bad.push_back(std::vector<uint8_t>(good.begin(), good.end() - 1));     // bits cut short
  bad.push_back(std::vector<uint8_t>(good.begin(), good.begin() + 30));  // header cut
  std::vector<uint8_t> hugeHeader = good;
  Put32(&hugeHeader, 14, 0x7FFFFFF0);
  bad.push_back(hugeHeader);
  std::vector<uint8_t> hugeTable = MakeBmp(16, 16, 8);
  Put32(&hugeTable, 46, 0x40000000);
  bad.push_back(hugeTable);
  std::vector<uint8_t> noRows = good;
  Put32(&noRows, 22, 0);
  bad.push_back(noRows);
  std::vector<uint8_t> oddDepth = good;
  oddDepth[28] = 7;
  bad.push_back(oddDepth);
  for (size_t i = 0; i < bad.size(); ++i) {
    Paint(bad[i]);
    EXPECT_EQ(At(kInnerLeft + kInnerWidth / 2, kInnerTop + kInnerHeight / 2), kPageColour)
        << "case " << i;
  }
  // No picture at all: nothing drawn either.
  Paint(good);
  SetWizardPicture(nullptr, 0);
  RECT all = {0, 0, 200, 120};
  HBRUSH brush = CreateSolidBrush(kPageColour);
  FillRect(dc_, &all, brush);
  DeleteObject(brush);
  PaintWizardPicture(page_, dc_);
  EXPECT_EQ(At(kInnerLeft + kInnerWidth / 2, kInnerTop + kInnerHeight / 2), kPageColour);
}

}  // namespace
}  // namespace cg
