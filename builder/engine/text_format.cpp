#include "builder/engine/text_format.h"

#include <stdarg.h>
#include <stdio.h>

#include <vector>

namespace cg {
namespace build {

std::string Printf(const char* format, ...) {
  // Records and messages are never cut: a text longer than the first guess
  // is formatted again with room for all of it.
  char text[2048];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int length = vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::string result;
  if (length < 0) {
    result = text;
  } else if (static_cast<size_t>(length) < sizeof text) {
    result.assign(text, static_cast<size_t>(length));
  } else {
    std::vector<char> whole(static_cast<size_t>(length) + 1);
    vsnprintf(whole.data(), whole.size(), format, again);
    result.assign(whole.data(), static_cast<size_t>(length));
  }
  va_end(again);
  return result;
}

}  // namespace build
}  // namespace cg
