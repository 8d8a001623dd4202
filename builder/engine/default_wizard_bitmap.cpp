#include "builder/engine/default_wizard_bitmap.h"

#include <stddef.h>

namespace cg {

namespace {

constexpr int kWidth = 128;
constexpr int kHeight = 256;
constexpr uint32_t kPaletteOffset = 14 + 40;
constexpr uint32_t kPixelOffset = kPaletteOffset + 256 * 4;

void Put16(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  bytes[at] = value & 0xFF;
  bytes[at + 1] = (value >> 8) & 0xFF;
}

void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  Put16(bytes, at, value & 0xFFFF);
  Put16(bytes, at + 2, value >> 16);
}

}  // namespace

std::vector<uint8_t> DefaultWizardBitmap() {
  std::vector<uint8_t> bytes(kDefaultWizardBitmapSize, 0);
  bytes[0] = 'C';
  bytes[1] = 'G';
  Put32(bytes, 2, kDefaultWizardBitmapSize);
  Put32(bytes, 10, kPixelOffset);
  // Information header: bottom-up rows, one plane, 8 bits, no compression.
  Put32(bytes, 14, 40);
  Put32(bytes, 18, kWidth);
  Put32(bytes, 22, kHeight);
  Put16(bytes, 26, 1);
  Put16(bytes, 28, 8);
  Put32(bytes, 34, kWidth * kHeight);
  Put32(bytes, 46, 256);
  // A palette from deep blue to light blue, blue first in each entry.
  for (int i = 0; i < 256; ++i) {
    size_t at = kPaletteOffset + i * 4;
    bytes[at] = static_cast<uint8_t>(128 + i / 2);
    bytes[at + 1] = static_cast<uint8_t>(32 + (i * 3) / 4);
    bytes[at + 2] = static_cast<uint8_t>(i / 3);
  }
  // A vertical gradient with a soft diagonal band, so the picture is not flat.
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      int band = ((x + y) / 16) % 2 ? 12 : 0;
      int value = y + band;
      bytes[kPixelOffset + y * kWidth + x] = static_cast<uint8_t>(value > 255 ? 255 : value);
    }
  }
  return bytes;
}

}  // namespace cg
