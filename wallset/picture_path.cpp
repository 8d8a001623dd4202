#include "wallset/picture_path.h"

namespace cg {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

const char* PicturePathFromCommandLine(const char* commandLine) {
  const char* p = commandLine;
  // The program's name ends at its closing quote when it is quoted, else at
  // the first blank.
  if (*p == '"') {
    ++p;
    while (*p && *p != '"') ++p;
    if (*p == '"') ++p;
  } else {
    while (*p && !IsBlank(*p)) ++p;
  }
  while (IsBlank(*p)) ++p;
  return p;
}

}  // namespace cg
