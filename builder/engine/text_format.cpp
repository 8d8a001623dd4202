#include "builder/engine/text_format.h"

#include <stdarg.h>
#include <stdio.h>

namespace cg {
namespace build {

std::string Printf(const char* format, ...) {
  char text[2048];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

}  // namespace build
}  // namespace cg
