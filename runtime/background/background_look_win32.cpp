#include "runtime/background/background_look.h"

#include <stddef.h>

#include "settings/colour.h"

namespace cg {

// The logical font of a record is the record less its colour, member for
// member, so the record is handed to the system as it stands.
static_assert(offsetof(FontRecord, height) + sizeof(LOGFONTA) == sizeof(FontRecord),
              "a font record ends in a logical font");
static_assert(offsetof(FontRecord, faceName) - offsetof(FontRecord, height) ==
                  offsetof(LOGFONTA, lfFaceName),
              "the face name lies where the logical font has it");

namespace {

const char kSection[] = "Background";

void ReadFont(const char* key, const char* def, FontRecord* font, const char* installInfo) {
  char record[kTextSize];
  GetPrivateProfileStringA(kSection, key, def, record, sizeof record, installInfo);
  ParseFontRecord(record, font);
}

// A colour that is not hexadecimal keeps the value it had: black.
void ReadColour(const char* key, const char* def, uint32_t* colour, const char* installInfo) {
  char text[kTextSize];
  GetPrivateProfileStringA(kSection, key, def, text, sizeof text, installInfo);
  ScanHexNumber(text, colour);
}

HFONT SelectRecordFont(HDC dc, const FontRecord& record) {
  return static_cast<HFONT>(
      SelectObject(dc, CreateFontIndirectA(reinterpret_cast<const LOGFONTA*>(&record.height))));
}

void RestoreFont(HDC dc, HFONT previous) { DeleteObject(SelectObject(dc, previous)); }

void DrawLine(HDC dc, int x, int y, const char* text) { TextOutA(dc, x, y, text, TextBytes(text)); }

}  // namespace

void ReadBackgroundLook(const char* installInfo, BackgroundLook* look) {
  ZeroMemory(look, sizeof *look);
  GetPrivateProfileStringA(kSection, "Header", "", look->header, kTextSize, installInfo);
  GetPrivateProfileStringA(kSection, "Footer", "", look->footer, kTextSize, installInfo);
  ReadFont("HeaderFont", kDefaultHeaderFont, &look->headerFont, installInfo);
  ReadFont("FooterFont", kDefaultFooterFont, &look->footerFont, installInfo);
  look->shadow = GetPrivateProfileIntA(kSection, "Shadow", 1, installInfo);
  ReadColour("BackgroundColor1", "ff8000", &look->colour1, installInfo);
  ReadColour("BackgroundColor2", "0", &look->colour2, installInfo);
}

void PaintBackgroundLook(HDC dc, int width, int height, const BackgroundLook& look) {
  // Single-precision channels, stored after every step so that each row has
  // exactly the colour that float arithmetic gives, whatever the registers.
  volatile float channel[3], step[3];
  for (int i = 0; i < 3; ++i) {
    int first = (look.colour1 >> (8 * i)) & 0xFF;
    int second = (look.colour2 >> (8 * i)) & 0xFF;
    channel[i] = static_cast<float>(first);
    step[i] = static_cast<float>(first - second) / static_cast<float>(height);
  }
  for (int y = 0; y < height; ++y) {
    HBRUSH brush = CreateSolidBrush(RGB(static_cast<int>(channel[0]), static_cast<int>(channel[1]),
                                        static_cast<int>(channel[2])));
    RECT row = {0, y, width, y + 1};
    FillRect(dc, &row, brush);
    DeleteObject(brush);
    for (int i = 0; i < 3; ++i) channel[i] = channel[i] - step[i];
  }
  SetBkMode(dc, TRANSPARENT);

  HFONT previous = SelectRecordFont(dc, look.headerFont);
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  if (look.shadow) {
    SetTextColor(dc, 0);
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    int offset = metrics.tmHeight / 10;
    DrawLine(dc, 20 + offset, 16 + offset, look.header);
  }
  SetTextColor(dc, look.headerFont.colour);
  DrawLine(dc, 20, 16, look.header);
  RestoreFont(dc, previous);

  previous = SelectRecordFont(dc, look.footerFont);
  SetTextAlign(dc, TA_RIGHT | TA_BOTTOM);
  SetTextColor(dc, look.footerFont.colour);
  DrawLine(dc, width - 10, height - 7, look.footer);
  RestoreFont(dc, previous);
}

}  // namespace cg
