// The background look painted into a 32-bit memory bitmap under Wine, its
// pixels read back: the gradient row by row, the header with and without its
// shadow, and the footer anchored to the bottom right corner.
#include <stdio.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/background/background_look.h"

namespace cg {
namespace {

// A top-down 32-bit DIB section in a memory DC, so every pixel reads back
// exactly as it was painted.
class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<uint32_t*>(bits);
    old_ = SelectObject(dc_, bitmap_);
  }
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  bool Ready() const { return bits_ != nullptr; }
  HDC Dc() const { return dc_; }
  // The pixel as a colour value 0x00BBGGRR.
  uint32_t At(int x, int y) const {
    GdiFlush();
    uint32_t bgr = bits_[y * width_ + x];
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
  }
  void Fill(uint32_t colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    RECT all = {0, 0, width_, height_};
    FillRect(dc_, &all, brush);
    DeleteObject(brush);
  }
  // Positions (x, y) of every pixel of colour.
  std::vector<POINT> PixelsOf(uint32_t colour) const {
    std::vector<POINT> found;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        if (At(x, y) == colour) found.push_back({x, y});
    return found;
  }

 private:
  int width_, height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  uint32_t* bits_ = nullptr;
};

// A look with nothing but the gradient: empty texts, shadow on.
BackgroundLook GradientOnly(uint32_t colour1, uint32_t colour2) {
  BackgroundLook look = {};
  look.shadow = 1;
  look.colour1 = colour1;
  look.colour2 = colour2;
  ParseFontRecord(kDefaultHeaderFont, &look.headerFont);
  ParseFontRecord(kDefaultFooterFont, &look.footerFont);
  return look;
}

// A monochrome font, so that text pixels are exactly the text colour.
FontRecord SharpFont(uint32_t colour, int height) {
  FontRecord font = {};
  font.colour = colour;
  font.height = height;
  font.weight = 700;
  font.quality = NONANTIALIASED_QUALITY;
  strcpy(font.faceName, "Tahoma");
  return font;
}

// Row colours of the gradient as single-precision running channels give
// them: each channel starts at the first colour and loses (first - second)
// / height per row, truncated when the brush is made.
std::vector<uint32_t> FloatRows(uint32_t colour1, uint32_t colour2, int height) {
  volatile float channel[3], step[3];
  for (int i = 0; i < 3; ++i) {
    int first = (colour1 >> (8 * i)) & 0xFF, second = (colour2 >> (8 * i)) & 0xFF;
    channel[i] = static_cast<float>(first);
    step[i] = static_cast<float>(first - second) / static_cast<float>(height);
  }
  std::vector<uint32_t> rows;
  for (int y = 0; y < height; ++y) {
    uint32_t colour = 0;
    for (int i = 0; i < 3; ++i) {
      colour |= static_cast<uint32_t>(static_cast<int>(channel[i])) << (8 * i);
      channel[i] = channel[i] - step[i];
    }
    rows.push_back(colour);
  }
  return rows;
}

// The same rows worked out exactly, as a double-precision formula would.
std::vector<uint32_t> ExactRows(uint32_t colour1, uint32_t colour2, int height) {
  std::vector<uint32_t> rows;
  for (int y = 0; y < height; ++y) {
    uint32_t colour = 0;
    for (int i = 0; i < 3; ++i) {
      int first = (colour1 >> (8 * i)) & 0xFF, second = (colour2 >> (8 * i)) & 0xFF;
      double value = first - static_cast<double>(y) * (first - second) / height;
      colour |= static_cast<uint32_t>(static_cast<int>(value)) << (8 * i);
    }
    rows.push_back(colour);
  }
  return rows;
}

struct GradientCase {
  const char* name;
  uint32_t colour1, colour2;
  int width, height;
  bool floatDrifts;  // the float rows differ from the exact ones somewhere
};

class Gradient : public ::testing::TestWithParam<GradientCase> {};

TEST_P(Gradient, EveryRowIsOneBandOfTheRunningColour) {
  const GradientCase& c = GetParam();
  Canvas canvas(c.width, c.height);
  ASSERT_TRUE(canvas.Ready());
  canvas.Fill(0x00FF00FF);
  PaintBackgroundLook(canvas.Dc(), c.width, c.height, GradientOnly(c.colour1, c.colour2));

  std::vector<uint32_t> rows = FloatRows(c.colour1, c.colour2, c.height);
  EXPECT_EQ(rows != ExactRows(c.colour1, c.colour2, c.height), c.floatDrifts)
      << "the case must show whether float steps differ from exact ones";
  EXPECT_EQ(canvas.At(0, 0), c.colour1) << "the top row has the first colour";
  int wrongPixels = 0;
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      if (canvas.At(x, y) == rows[y]) continue;
      if (++wrongPixels <= 5) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << canvas.At(x, y)
                      << ", row colour " << rows[y];
      }
    }
  }
  EXPECT_EQ(wrongPixels, 0) << "empty texts draw nothing, the gradient fills the window";
}

INSTANTIATE_TEST_SUITE_P(
    Colours, Gradient,
    ::testing::Values(
        // The defaults: blue 255, green 128, red 0, darkening to black.
        GradientCase{"DefaultsDarkenToBlack", 0xff8000, 0x000000, 40, 600, true},
        GradientCase{"EqualColoursAreFlat", 0x336699, 0x336699, 30, 50, false},
        // Negative steps: the colour brightens downwards.
        GradientCase{"BlackToWhiteBrightens", 0x000000, 0xffffff, 20, 300, true},
        GradientCase{"ChannelsMoveApart", 0x10f020, 0xe01080, 25, 77, false},
        GradientCase{"OneRowIsTheFirstColour", 0x204060, 0xffffff, 30, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GradientHeight, ZeroFillsNothing) {
  Canvas canvas(30, 20);
  ASSERT_TRUE(canvas.Ready());
  canvas.Fill(0x00FF00FF);
  PaintBackgroundLook(canvas.Dc(), 30, 0, GradientOnly(0xff8000, 0));
  EXPECT_EQ(canvas.PixelsOf(0x00FF00FF).size(), 30u * 20u);
}

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right and bottom exclusive
  bool Empty() const { return right < 0; }
};

Box BoxOf(const std::vector<POINT>& points) {
  Box box;
  for (const POINT& p : points) {
    box.left = std::min<int>(box.left, p.x);
    box.top = std::min<int>(box.top, p.y);
    box.right = std::max<int>(box.right, p.x + 1);
    box.bottom = std::max<int>(box.bottom, p.y + 1);
  }
  return box;
}

// Text metrics of a record's font as the system makes it.
TEXTMETRICA MetricsOf(const FontRecord& record) {
  LOGFONTA font = {};
  font.lfHeight = record.height;
  font.lfWeight = record.weight;
  font.lfQuality = record.quality;
  strcpy(font.lfFaceName, record.faceName);
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT made = CreateFontIndirectA(&font);
  HGDIOBJ old = SelectObject(dc, made);
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  DeleteObject(made);
  DeleteDC(dc);
  return metrics;
}

const uint32_t kGrey = 0x808080;
const uint32_t kWhite = 0xffffff;
const uint32_t kRed = 0x0000ff;
const int kWidth = 320, kHeight = 160;

// Paints a header (and footer) over a flat grey background.
void PaintTexts(Canvas* canvas, int width, int height, const char* header, const char* footer,
                int fontHeight, int shadow) {
  BackgroundLook look = GradientOnly(kGrey, kGrey);
  strcpy(look.header, header);
  strcpy(look.footer, footer);
  look.headerFont = SharpFont(kWhite, fontHeight);
  look.footerFont = SharpFont(kRed, fontHeight);
  look.shadow = shadow;
  PaintBackgroundLook(canvas->Dc(), width, height, look);
}

struct ShadowCase {
  const char* name;
  int fontHeight;  // logical height of the header font
};

class HeaderShadow : public ::testing::TestWithParam<ShadowCase> {};

// The black copy lies a tenth of the selected font's cell height (rounded
// down) right of and below the coloured header, which is drawn over it;
// with a cell under 10 pixels the two coincide and no black shows.
TEST_P(HeaderShadow, LiesATenthOfTheCellHeightOff) {
  const ShadowCase& c = GetParam();
  int cellHeight = MetricsOf(SharpFont(kWhite, c.fontHeight)).tmHeight;
  int offset = cellHeight / 10;

  Canvas plain(kWidth, kHeight), shadowed(kWidth, kHeight);
  ASSERT_TRUE(plain.Ready() && shadowed.Ready());
  PaintTexts(&plain, kWidth, kHeight, "HEW", "", c.fontHeight, 0);
  PaintTexts(&shadowed, kWidth, kHeight, "HEW", "", c.fontHeight, 1);

  std::vector<POINT> coloured = plain.PixelsOf(kWhite);
  ASSERT_FALSE(coloured.empty());
  EXPECT_TRUE(plain.PixelsOf(0).empty()) << "no shadow without the flag";
  Box box = BoxOf(coloured);
  // The cell's top left corner is (20, 16); "H" keeps a small side bearing.
  EXPECT_GE(box.left, 20);
  EXPECT_LE(box.left, 20 + cellHeight / 8 + 1);
  EXPECT_GE(box.top, 16);
  EXPECT_LT(box.top, 16 + cellHeight / 2);

  // The coloured header is the same with the shadow under it.
  std::vector<POINT> colouredOverShadow = shadowed.PixelsOf(kWhite);
  ASSERT_EQ(colouredOverShadow.size(), coloured.size());
  for (size_t i = 0; i < coloured.size(); ++i) {
    EXPECT_TRUE(coloured[i].x == colouredOverShadow[i].x &&
                coloured[i].y == colouredOverShadow[i].y);
  }
  // Black exactly where the shifted copy is not covered by the coloured one.
  std::vector<std::vector<bool>> expectedBlack(kHeight, std::vector<bool>(kWidth, false));
  for (const POINT& p : coloured) {
    int x = p.x + offset, y = p.y + offset;
    if (x < kWidth && y < kHeight && plain.At(x, y) != kWhite) expectedBlack[y][x] = true;
  }
  int mismatches = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) mismatches += (shadowed.At(x, y) == 0) != expectedBlack[y][x];
  EXPECT_EQ(mismatches, 0) << "shadow offset " << offset;
  EXPECT_EQ(shadowed.PixelsOf(0).empty(), offset == 0);
}

INSTANTIATE_TEST_SUITE_P(Fonts, HeaderShadow,
                         ::testing::Values(ShadowCase{"LargeFont", -48}, ShadowCase{"MidFont", -25},
                                           ShadowCase{"CellUnderTenPixels", -7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeaderShadowFont, SmallFontHasACellUnderTenPixels) {
  // The coinciding case above needs it.
  EXPECT_LT(MetricsOf(SharpFont(kWhite, -7)).tmHeight, 10);
  EXPECT_GE(MetricsOf(SharpFont(kWhite, -48)).tmHeight / 10, 4);
}

// The footer ends 10 pixels from the right edge on a line 7 pixels above the
// bottom edge, wherever the edges are, and has no shadow.
TEST(Footer, StandsAtTheBottomRightCorner) {
  const int sizes[2][2] = {{kWidth, kHeight}, {kWidth - 57, kHeight - 31}};
  TEXTMETRICA metrics = MetricsOf(SharpFont(kRed, -20));
  Box boxes[2];
  for (int i = 0; i < 2; ++i) {
    int width = sizes[i][0], height = sizes[i][1];
    Canvas canvas(width, height);
    ASSERT_TRUE(canvas.Ready());
    PaintTexts(&canvas, width, height, "", "Footer H", -20, 1);
    EXPECT_TRUE(canvas.PixelsOf(0).empty()) << "the footer has no shadow";
    boxes[i] = BoxOf(canvas.PixelsOf(kRed));
    ASSERT_FALSE(boxes[i].Empty());
    EXPECT_LE(boxes[i].right, width - 10);
    EXPECT_GE(boxes[i].right, width - 10 - 3) << "the text ends at x W - 10";
    // "H" stands on the base line, the descent above the reference line.
    EXPECT_LE(boxes[i].bottom, height - 7 - metrics.tmDescent + 1);
    EXPECT_GE(boxes[i].bottom, height - 7 - metrics.tmDescent - 1);
  }
  EXPECT_EQ(boxes[0].left - boxes[1].left, 57);
  EXPECT_EQ(boxes[0].top - boxes[1].top, 31);
}

TEST(Texts, AreDrawnAsOneLineWithNoSpecialCharacters) {
  Canvas oneLine(kWidth, kHeight), withBreak(kWidth, kHeight);
  ASSERT_TRUE(oneLine.Ready() && withBreak.Ready());
  PaintTexts(&oneLine, kWidth, kHeight, "AB", "", -20, 0);
  PaintTexts(&withBreak, kWidth, kHeight, "A\nB&", "", -20, 0);
  Box plain = BoxOf(oneLine.PixelsOf(kWhite)), broken = BoxOf(withBreak.PixelsOf(kWhite));
  ASSERT_FALSE(plain.Empty());
  EXPECT_EQ(broken.top, plain.top);
  EXPECT_EQ(broken.bottom - broken.top, plain.bottom - plain.top) << "no second line";
  EXPECT_GT(broken.right, plain.right) << "the ampersand is drawn, not taken as a prefix";
}

}  // namespace
}  // namespace cg
