#include "runtime/background/background_look.h"

#include "settings/colour.h"
#include "settings/install_info_keys.h"
#include "settings/profile.h"

namespace cg {

void ReadBackgroundLook(const char* installInfo, BackgroundLook* look) {
  // Keys in reading order, each with the value of a project that never set it.
  static const char* const kKeys[][2] = {{kInfoHeader, ""},
                                         {kInfoFooter, ""},
                                         {kInfoHeaderFont, kDefaultHeaderFont},
                                         {kInfoFooterFont, kDefaultFooterFont},
                                         {kInfoBackgroundColor1, "ff8000"},
                                         {kInfoBackgroundColor2, "0"}};
  ZeroMemory(look, sizeof *look);
  char texts[4][kTextSize];
  char* out[] = {look->header, look->footer, texts[0], texts[1], texts[2], texts[3]};
  for (int i = 0; i < 6; ++i) {
    ReadText(kSectionBackground, kKeys[i][0], kKeys[i][1], out[i], kTextSize, installInfo);
  }
  ParseFontRecord(texts[0], &look->headerFont);
  ParseFontRecord(texts[1], &look->footerFont);
  look->shadow = ReadInteger(kSectionBackground, kInfoShadow, 1, installInfo);
  // A colour that is not hexadecimal keeps the value it had: black.
  ScanHexNumber(texts[2], &look->colour1);
  ScanHexNumber(texts[3], &look->colour2);
}

}  // namespace cg
