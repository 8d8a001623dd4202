// The system's font and colour dialogs.
#pragma once

#include <windows.h>

namespace cg {
namespace wingui {

// The font dialog with its effects part (colour, underline, strike-out),
// screen fonts only, started from font and colour; on OK both hold the
// choice. False when cancelled (both unchanged).
bool ChooseFontAndColour(HWND owner, LOGFONTA* font, COLORREF* colour);

// The colour dialog with any colour and the given initial colour;
// customColours (sixteen) are shown and kept. On OK colour holds the choice;
// false when cancelled (colour unchanged).
bool ChooseColour(HWND owner, COLORREF* colour, COLORREF customColours[16]);

}  // namespace wingui
}  // namespace cg
