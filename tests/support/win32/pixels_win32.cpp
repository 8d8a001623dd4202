/*
 * Draws into a memory bitmap whose bytes can be read directly, then converts them to the colour
 * order the tests compare. WindowPixels fills the bitmap by copying from a window or the screen,
 * PaintedPixels by letting the caller paint; both return Canvas::Pixels. The Canvas lives only for
 * the call, so a paint function must not keep its device context.
 */
#include "tests/support/win32/pixels.h"

namespace cg::test {

namespace {

// A top-down 32-bit bitmap in a memory device context.
class Canvas {
 public:
  Canvas(int width, int height) : count_(size_t(width) * height) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first in memory. At 32 bits a pixel the rows need no
    // padding, so count_ values cover the whole bitmap.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    previous_ = SelectObject(dc_, bitmap_);
  }
  ~Canvas() {
    // A bitmap still selected into a device context cannot be deleted properly, so the previous
    // one is put back first.
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC Dc() const { return dc_; }
  std::vector<uint32_t> Pixels() const {
    // GDI may batch drawing calls; flushing finishes them before the memory is read.
    GdiFlush();
    // If the bitmap could not be created, the result is empty.
    std::vector<uint32_t> pixels(bits_ ? count_ : 0);
    for (size_t i = 0; i < pixels.size(); ++i) {
      uint32_t bgr = static_cast<const uint32_t*>(bits_)[i];
      // The bitmap holds blue in the lowest byte, so red and blue trade places and the top byte is
      // dropped: 0x00112233 becomes 0x00332211.
      pixels[i] = ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
    }
    return pixels;
  }

 private:
  size_t count_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  void* bits_ = nullptr;
};

}  // namespace

std::vector<uint32_t> WindowPixels(HWND window, const RECT& area) {
  // The right and bottom edges are exclusive: left 10 and right 30 give 20 columns.
  int width = area.right - area.left, height = area.bottom - area.top;
  Canvas canvas(width, height);
  HDC source = GetDC(window);
  BitBlt(canvas.Dc(), 0, 0, width, height, source, area.left, area.top, SRCCOPY);
  ReleaseDC(window, source);
  return canvas.Pixels();
}

std::vector<uint32_t> PaintedPixels(int width, int height, const std::function<void(HDC)>& paint) {
  Canvas canvas(width, height);
  paint(canvas.Dc());
  return canvas.Pixels();
}

}  // namespace cg::test
