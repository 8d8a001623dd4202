// The background window's look: a vertical colour gradient with a header
// text near the top left (with an optional drop shadow) and a footer text
// near the bottom right, each in its own font and colour.
#pragma once

#include <stdint.h>
#include <stdio.h>
#include <windows.h>

#include "platform/text_rules.h"
#include "settings/font_record.h"
#include "settings/record_limits.h"

namespace cg {

struct BackgroundLook {
  char header[kTextSize];
  char footer[kTextSize];
  FontRecord headerFont;
  FontRecord footerFont;
  int shadow;
  uint32_t colour1;  // 0x00BBGGRR, the top row
  uint32_t colour2;  // the colour the row below the last would reach
};

// Section [Background] of the install information file, with the defaults
// of a project that never set them.
void ReadBackgroundLook(const char* installInfo, BackgroundLook* look);

// Paints the look into dc over (0, 0) to (width, height).
void PaintBackgroundLook(HDC dc, int width, int height, const BackgroundLook& look);

}  // namespace cg
