#include "builder/ui/rules/picture_info_line.h"

#include <cstdio>

namespace cg {
namespace ui {

std::string PictureInfoText(const std::string& path, long width, long height, int bitCount) {
  char size[64];
  std::snprintf(size, sizeof size, " (%ldX%ld, %dBPP)", width, height, bitCount);
  return path + size;
}

std::string ShortenInfoText(const std::string& text, int width,
                            const std::function<int(const std::string&)>& measure) {
  // Code page 949 second bytes are never a backslash, so a byte search cuts
  // between characters.
  std::string rest = text;
  bool cut = false;
  while (measure(rest) >= width) {
    size_t slash = rest.find('\\');
    if (slash == std::string::npos) break;
    rest.erase(0, slash + 1);
    cut = true;
  }
  return cut ? "...\\" + rest : rest;
}

}  // namespace ui
}  // namespace cg
