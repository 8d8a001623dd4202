#include "manager/caption/shortened_path.h"

namespace cg {

std::string ShortenedCaptionPath(const std::string& path, int captionWidth,
                                 const std::function<int(const std::string&)>& textWidth) {
  // A backslash is never the second byte of a code page 949 character, so
  // cutting at one never splits a character.
  std::string rest = path;
  bool dropped = false;
  size_t slash;
  while (textWidth(rest) >= captionWidth && (slash = rest.find('\\')) != std::string::npos) {
    rest.erase(0, slash + 1);
    dropped = true;
  }
  return dropped ? "...\\" + rest : path;
}

}  // namespace cg
