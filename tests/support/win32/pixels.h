// Pixels read back as colour values 0x00BBGGRR (red in the lowest byte, as
// a project stores its colours), row by row from the top left.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace cg::test {

// The pixels of area of window's client area, copied from the window's own
// device context; a null window reads the screen.
std::vector<uint32_t> WindowPixels(HWND window, const RECT& area);
// What paint leaves in a width by height memory bitmap.
std::vector<uint32_t> PaintedPixels(int width, int height, const std::function<void(HDC)>& paint);

}  // namespace cg::test
