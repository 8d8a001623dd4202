// The built-in wizard picture used when a project names none: a bitmap file
// of 128 x 256 pixels at 8 bits per pixel (33,846 bytes) whose first two
// bytes are "CG" where a bitmap file has "BM". The setup runtime draws from
// the information header on and never looks at those two bytes.
#pragma once

#include <stdint.h>

#include <vector>

namespace cg {

constexpr uint32_t kDefaultWizardBitmapSize = 33846;

// The picture's bytes, the same on every call and every machine.
std::vector<uint8_t> DefaultWizardBitmap();

}  // namespace cg
