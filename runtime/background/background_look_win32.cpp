#include "runtime/background/background_look.h"

#include "settings/colour.h"

namespace cg {

namespace {

const char kSection[] = "Background";

}  // namespace

void ReadBackgroundLook(const char* installInfo, BackgroundLook* look) {
  // Keys in reading order, each with the value of a project that never set it.
  static const char* const kKeys[][2] = {{"Header", ""},
                                         {"Footer", ""},
                                         {"HeaderFont", kDefaultHeaderFont},
                                         {"FooterFont", kDefaultFooterFont},
                                         {"BackgroundColor1", "ff8000"},
                                         {"BackgroundColor2", "0"}};
  ZeroMemory(look, sizeof *look);
  char texts[4][kTextSize];
  char* out[] = {look->header, look->footer, texts[0], texts[1], texts[2], texts[3]};
  for (int i = 0; i < 6; ++i) {
    GetPrivateProfileStringA(kSection, kKeys[i][0], kKeys[i][1], out[i], kTextSize, installInfo);
  }
  ParseFontRecord(texts[0], &look->headerFont);
  ParseFontRecord(texts[1], &look->footerFont);
  look->shadow = GetPrivateProfileIntA(kSection, "Shadow", 1, installInfo);
  // A colour that is not hexadecimal keeps the value it had: black.
  ScanHexNumber(texts[2], &look->colour1);
  ScanHexNumber(texts[3], &look->colour2);
}

}  // namespace cg
