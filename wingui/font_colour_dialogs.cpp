/*
 * Both functions fill a system structure from the caller's values, run the dialog modally and copy
 * the result back only after OK.
 */
#include "wingui/font_colour_dialogs.h"

#include <commdlg.h>

namespace cg {
namespace wingui {

bool ChooseFontAndColour(HWND owner, LOGFONTA* font, COLORREF* colour) {
  // The dialog works on this copy, so cancelling can't disturb the caller's font.
  LOGFONTA chosen = *font;
  CHOOSEFONTA choice = {};
  choice.lStructSize = sizeof choice;
  choice.hwndOwner = owner;
  choice.lpLogFont = &chosen;
  choice.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
  choice.rgbColors = *colour;
  if (!ChooseFontA(&choice)) return false;
  *font = chosen;
  *colour = choice.rgbColors;
  return true;
}

bool ChooseColour(HWND owner, COLORREF* colour, COLORREF customColours[16]) {
  CHOOSECOLORA choice = {};
  choice.lStructSize = sizeof choice;
  choice.hwndOwner = owner;
  choice.rgbResult = *colour;
  // Custom colours are edited directly in the caller's array, which therefore needs room for
  // sixteen entries.
  choice.lpCustColors = customColours;
  choice.Flags = CC_ANYCOLOR | CC_RGBINIT;
  if (!ChooseColorA(&choice)) return false;
  *colour = choice.rgbResult;
  return true;
}

}  // namespace wingui
}  // namespace cg
