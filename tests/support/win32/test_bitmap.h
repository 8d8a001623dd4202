// Bitmap files for the wizard picture cases and screenshots: 8 bits a pixel
// with a full colour table, so each pixel's colour is known to the test.
#pragma once

#include <cstdint>
#include <string>

namespace cg::test {

// Colour table entry i as a colour value 0x00BBGGRR.
uint32_t TestBitmapPaletteColour(int i);
// The colour of pixel (x, y), counted from the top left: table entry
// (x + 3 * y) % 256.
uint32_t TestBitmapColour(int x, int y);
// A whole BMP file ("BM", total size, bottom-up rows) of width by height.
std::string MakeTestBitmap(int width, int height);

}  // namespace cg::test
