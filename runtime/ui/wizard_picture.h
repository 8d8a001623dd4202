// The wizard picture (its block: a whole BMP file) drawn in the picture
// frame of a page. The builder's picture chooser draws its preview with the
// same routine, so the author sees the picture as the pages will show it.
#pragma once

#include <stdio.h>
#include <windows.h>

#include <stdint.h>

namespace cg {

// A picture's size and depth as its information header gives them.
struct PictureFormat {
  LONG width;
  LONG height;  // rows, whatever the direction
  int bitCount;
};

// The format of a BMP file's picture (the file header's type field is not
// looked at); 0 when its headers do not fit its length.
int ReadPictureFormat(const uint8_t* bmpFile, uint32_t length, PictureFormat* format);

// Draws a BMP file's picture at its natural size in box on dc: centred where
// it is smaller, its middle part where it is larger, through a palette of its
// colour table. Nothing is drawn when its headers do not fit its length.
void PaintPicture(HDC dc, const RECT& box, const uint8_t* bmpFile, uint32_t length);

// The picture the pages draw, or none (null). The bytes stay the caller's
// and must live while pages are shown.
void SetWizardPicture(const uint8_t* bmpFile, uint32_t length);

// Draws the picture at its natural size in page's frame, inset by one pixel:
// centred when smaller, its central part when larger, on dc (the page's
// paint DC, in page client coordinates). Nothing is drawn without a picture,
// without a frame, or when the picture's headers do not fit its length.
void PaintWizardPicture(HWND page, HDC dc);

}  // namespace cg
