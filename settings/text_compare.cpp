#include "settings/text_compare.h"

namespace cg {

namespace {

char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

int EqualNoCase(const char* a, const char* b) {
  while (*a && *b) {
    if (IsLeadByte949(*a) && a[1]) {
      if (a[0] != b[0] || a[1] != b[1]) return 0;
      a += 2;
      b += 2;
      continue;
    }
    if (FoldAscii(*a) != FoldAscii(*b)) return 0;
    ++a;
    ++b;
  }
  return *a == *b;
}

int StartsWith(const char* text, const char* prefix) {
  while (*prefix) {
    if (*text++ != *prefix++) return 0;
  }
  return 1;
}

int IsBlankText(const char* text) {
  for (; *text; ++text) {
    if (!IsBlankChar(*text)) return 0;
  }
  return 1;
}

}  // namespace cg
