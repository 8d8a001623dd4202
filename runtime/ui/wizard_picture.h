// The wizard picture (its block: a whole BMP file) drawn in the picture
// frame of a page.
#pragma once

#include <stdio.h>
#include <windows.h>

#include <stdint.h>

namespace cg {

// Control number of the picture frame on every full-size page.

// The picture the pages draw, or none (null). The bytes stay the caller's
// and must live while pages are shown.
void SetWizardPicture(const uint8_t* bmpFile, uint32_t length);

// Draws the picture at its natural size in page's frame, inset by one pixel:
// centred when smaller, its central part when larger, on dc (the page's
// paint DC, in page client coordinates). Nothing is drawn without a picture,
// without a frame, or when the picture's headers do not fit its length.
void PaintWizardPicture(HWND page, HDC dc);

}  // namespace cg
