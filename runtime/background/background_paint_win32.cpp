#include "runtime/background/background_look.h"

#include <stddef.h>

namespace cg {

// The logical font of a record is the record less its colour, member for
// member, so the record is handed to the system as it stands.
static_assert(offsetof(FontRecord, height) + sizeof(LOGFONTA) == sizeof(FontRecord),
              "a font record ends in a logical font");
static_assert(offsetof(FontRecord, faceName) - offsetof(FontRecord, height) ==
                  offsetof(LOGFONTA, lfFaceName),
              "the face name lies where the logical font has it");

namespace {

// Draws text in the record's font and colour with its reference point at
// (x, y); with shadow, first a black copy a tenth of the selected font's cell
// height right of and below it.
void DrawLookText(HDC dc, const FontRecord& record, const char* text, int x, int y, UINT align,
                  int shadow) {
  HGDIOBJ previous =
      SelectObject(dc, CreateFontIndirectA(reinterpret_cast<const LOGFONTA*>(&record.height)));
  SetTextAlign(dc, align);
  // Counted here: the builder links this routine without the runtime's rules.
  int length = 0;
  while (text[length]) ++length;
  if (shadow) {
    SetTextColor(dc, 0);
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    int offset = metrics.tmHeight / 10;
    TextOutA(dc, x + offset, y + offset, text, length);
  }
  SetTextColor(dc, record.colour);
  TextOutA(dc, x, y, text, length);
  DeleteObject(SelectObject(dc, previous));
}

}  // namespace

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
    COLORREF colour = 0;
    for (int i = 2; i >= 0; --i) {
      colour = colour << 8 | static_cast<BYTE>(static_cast<int>(channel[i]));
      channel[i] = channel[i] - step[i];
    }
    HBRUSH brush = CreateSolidBrush(colour);
    RECT row = {0, y, width, y + 1};
    FillRect(dc, &row, brush);
    DeleteObject(brush);
  }
  SetBkMode(dc, TRANSPARENT);
  DrawLookText(dc, look.headerFont, look.header, 20, 16, TA_LEFT | TA_TOP, look.shadow);
  DrawLookText(dc, look.footerFont, look.footer, width - 10, height - 7, TA_RIGHT | TA_BOTTOM, 0);
}

}  // namespace cg
