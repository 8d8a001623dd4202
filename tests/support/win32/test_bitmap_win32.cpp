/*
 * Builds a BMP file in memory from the same position and palette formulas that give a test its
 * expected colours.
 */
#include "tests/support/win32/test_bitmap.h"

namespace cg::test {

// Entry 100 has red 100, green 155 and blue 700 & 255 = 188, so the value is 0x00BC9B64.
uint32_t TestBitmapPaletteColour(int i) {
  return uint32_t(i) | uint32_t(255 - i) << 8 | uint32_t(i * 7 & 255) << 16;
}

uint32_t TestBitmapColour(int x, int y) { return TestBitmapPaletteColour((x + 3 * y) % 256); }

std::string MakeTestBitmap(int width, int height) {
  // BMP rows are padded to a multiple of four bytes: width 5 takes 8.
  const uint32_t stride = (uint32_t(width) + 3) / 4 * 4;
  const uint32_t bitsAt = 14 + 40 + 256 * 4;
  std::string file(bitsAt + stride * height, '\0');
  auto put32 = [&](size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = char(value >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, uint32_t(file.size()));
  put32(10, bitsAt);
  put32(14, 40);
  put32(18, uint32_t(width));
  put32(22, uint32_t(height));
  file[26] = 1;
  file[28] = 8;
  for (int i = 0; i < 256; ++i) {
    uint32_t colour = TestBitmapPaletteColour(i);
    // The file's colour table stores blue, green, red and a zero byte.
    file[54 + 4 * i] = char(colour >> 16);
    file[54 + 4 * i + 1] = char(colour >> 8);
    file[54 + 4 * i + 2] = char(colour);
  }
  // Rows are stored bottom-up, so y = 0 lands in the last one.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      file[bitsAt + (height - 1 - y) * stride + x] = char((x + 3 * y) % 256);
  return file;
}

}  // namespace cg::test
