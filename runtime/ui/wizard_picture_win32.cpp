/*
 * Checks a BMP held in memory and draws it unscaled into a box. Layout turns the raw bytes into
 * checked pointers and sizes, and both ReadPictureFormat and PaintPicture go through it before
 * using the picture. PaintWizardPicture supplies the page's frame as the box and the bytes last
 * given to SetWizardPicture, which are borrowed and not copied.
 */
#include "runtime/ui/wizard_picture.h"
#include "runtime/resources/resource_ids.h"

namespace cg {

namespace {

const uint8_t* picture;
uint32_t pictureLength;

// The file header, whose type field is not looked at: the builder's own
// picture does not carry "BM".
const uint32_t kFileHeaderSize = 14;
const uint32_t kInfoHeaderSize = 40;

// Both pointers lead into the file's bytes, so a layout is valid only as long as those are.
struct PictureLayout {
  const BITMAPINFO* info;
  const uint8_t* bits;
  uint32_t colours;
  LONG width;
  LONG height;  // rows, whatever the direction
};

// The headers come from the package: every size is checked against the
// length before anything is read through them.
bool Layout(const uint8_t* file, uint32_t length, PictureLayout* layout) {
  if (file == NULL || length < kFileHeaderSize + kInfoHeaderSize) return false;
  const BITMAPINFOHEADER* header =
      reinterpret_cast<const BITMAPINFOHEADER*>(file + kFileHeaderSize);
  uint32_t available = length - kFileHeaderSize;
  if (header->biSize < kInfoHeaderSize || header->biSize > available) return false;
  if (header->biWidth <= 0 || header->biHeight == 0 || header->biPlanes != 1) return false;
  uint32_t bitCount = header->biBitCount;
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
      bitCount != 32) {
    return false;
  }
  uint32_t colours = header->biClrUsed;
  // A count of 0 stands for the full table at these depths: 8 bits give 1 << 8 = 256 colours.
  // Above 8 bits it means no table.
  if (colours == 0 && bitCount <= 8) colours = 1u << bitCount;
  // MakePalette's array relies on this limit, and it keeps the table size below from overflowing.
  if (colours > 256) return false;
  // Only the 40-byte header is followed by three separate colour masks; longer headers hold them
  // inside.
  uint32_t masks = header->biCompression == BI_BITFIELDS && header->biSize == kInfoHeaderSize
                       ? 3 * sizeof(DWORD)
                       : 0;
  uint32_t tableBytes = colours * sizeof(RGBQUAD) + masks;
  // Compared by subtraction, which cannot wrap because biSize was checked against available above.
  if (tableBytes > available - header->biSize) return false;
  uint32_t bitsOffset = header->biSize + tableBytes;
  uint32_t bitsAvailable = available - bitsOffset;
  LONG rows = header->biHeight < 0 ? -header->biHeight : header->biHeight;
  // The cap keeps the size computed below within 32 bits: at 32767 by 32767 and 32 bits, 131068 *
  // 32767 = 4294705156 still fits.
  if (rows <= 0 || header->biWidth > 0x7FFF || rows > 0x7FFF) return false;
  uint32_t needed;
  if (header->biCompression == BI_RGB || header->biCompression == BI_BITFIELDS) {
    // Rows are padded to 4 bytes. A width of 5 at 24 bits is 120 bits, (120 + 31) / 32 = 4 units,
    // so 16 bytes for 15 of pixels.
    uint32_t stride = ((static_cast<uint32_t>(header->biWidth) * bitCount + 31) / 32) * 4;
    needed = stride * static_cast<uint32_t>(rows);
  } else {
    // The size of compressed data does not follow from its dimensions, so the header's own figure
    // is taken; 0 is refused below.
    needed = header->biSizeImage;
  }
  if (needed == 0 || needed > bitsAvailable) return false;
  layout->info = reinterpret_cast<const BITMAPINFO*>(header);
  layout->bits = file + kFileHeaderSize + bitsOffset;
  layout->colours = colours;
  layout->width = header->biWidth;
  layout->height = rows;
  return true;
}

HPALETTE MakePalette(const PictureLayout& layout) {
  if (layout.colours == 0) return NULL;
  // Laid out like LOGPALETTE, which declares a single entry, but with room for 256.
  struct {
    WORD version;
    WORD count;
    PALETTEENTRY entries[256];
  } logical;
  logical.version = 0x300;
  logical.count = static_cast<WORD>(layout.colours);
  for (uint32_t i = 0; i < layout.colours; ++i) {
    const RGBQUAD& quad = layout.info->bmiColors[i];
    // Copied field by field because RGBQUAD stores blue first and PALETTEENTRY red first.
    logical.entries[i].peRed = quad.rgbRed;
    logical.entries[i].peGreen = quad.rgbGreen;
    logical.entries[i].peBlue = quad.rgbBlue;
    logical.entries[i].peFlags = 0;
  }
  return CreatePalette(reinterpret_cast<const LOGPALETTE*>(&logical));
}

// Where one axis of the picture goes: centred in the frame when it fits,
// else cut equally on both sides.
void PlaceAxis(LONG frameStart, LONG frameSize, LONG size, LONG* at, LONG* skip, LONG* drawn) {
  // In a frame of 100 starting at 10, a size of 60 gives at 30, skip 0, drawn 60; a size of 160
  // gives at 10, skip 30, drawn 100.
  if (size <= frameSize) {
    *at = frameStart + (frameSize - size) / 2;
    *skip = 0;
    *drawn = size;
  } else {
    *at = frameStart;
    *skip = (size - frameSize) / 2;
    *drawn = frameSize;
  }
}

}  // namespace

void SetWizardPicture(const uint8_t* bmpFile, uint32_t length) {
  picture = bmpFile;
  pictureLength = length;
}

int ReadPictureFormat(const uint8_t* bmpFile, uint32_t length, PictureFormat* format) {
  PictureLayout layout;
  if (!Layout(bmpFile, length, &layout)) return 0;
  format->width = layout.width;
  format->height = layout.height;
  format->bitCount = layout.info->bmiHeader.biBitCount;
  return 1;
}

void PaintPicture(HDC dc, const RECT& box, const uint8_t* bmpFile, uint32_t length) {
  PictureLayout layout;
  if (!Layout(bmpFile, length, &layout)) return;
  if (box.right <= box.left || box.bottom <= box.top) return;

  LONG x, y, skipX, skipY, width, height;
  PlaceAxis(box.left, box.right - box.left, layout.width, &x, &skipX, &width);
  PlaceAxis(box.top, box.bottom - box.top, layout.height, &y, &skipY, &height);
  // The source rows are counted from the bottom of the picture, for
  // top-down pictures too.
  LONG sourceY = layout.height - skipY - height;

  HPALETTE palette = MakePalette(layout);
  HPALETTE previous = NULL;
  if (palette != NULL) {
    previous = SelectPalette(dc, palette, FALSE);
    RealizePalette(dc);
  }
  // Source and target share one width and height, so nothing is scaled. A picture 300 high in a
  // box of 100 has skipY 100 and sourceY 300 - 100 - 100 = 100.
  StretchDIBits(dc, x, y, width, height, skipX, sourceY, width, height, layout.bits, layout.info,
                DIB_RGB_COLORS, SRCCOPY);
  if (palette != NULL) {
    // The palette must leave the DC before it can be deleted.
    SelectPalette(dc, previous, FALSE);
    DeleteObject(palette);
  }
}

void PaintWizardPicture(HWND page, HDC dc) {
  HWND frame = GetDlgItem(page, IDC_PICTURE_FRAME);
  if (frame == NULL) return;
  RECT box;
  GetWindowRect(frame, &box);
  // Treats the rectangle as two points and takes both from screen to page coordinates.
  MapWindowPoints(NULL, page, reinterpret_cast<POINT*>(&box), 2);
  InflateRect(&box, -1, -1);
  PaintPicture(dc, box, picture, pictureLength);
}

}  // namespace cg
