// The text core: no system call and no C library, so the same code links
// into the runtime and runs natively under test.
#include "platform/text_rules.h"

namespace cg {

unsigned CharBytes(const char* text, unsigned remaining) {
  return IsLeadByte949(text[0]) && remaining >= 2 && text[1] != '\0' ? 2 : 1;
}

unsigned TextBytes(const char* text) {
  unsigned n = 0;
  while (text[n] != '\0') ++n;
  return n;
}

int StartsWith(const char* text, const char* prefix) {
  while (*prefix) {
    if (*text++ != *prefix++) return 0;
  }
  return 1;
}

int CopyBoundedPart(char* out, unsigned size, const char* text, unsigned length) {
  if (size == 0) return 0;
  unsigned in = 0;
  unsigned used = 0;
  while (in < length && text[in] != '\0') {
    unsigned n = CharBytes(text + in, length - in);
    if (used + n > size - 1) {
      out[used] = '\0';
      return 0;
    }
    for (unsigned i = 0; i < n; ++i) out[used++] = text[in++];
  }
  out[used] = '\0';
  return 1;
}

int CopyBounded(char* out, unsigned size, const char* text) {
  return CopyBoundedPart(out, size, text, 0xFFFFFFFFu);
}

int AppendBounded(char* out, unsigned size, const char* text) {
  unsigned used = 0;
  while (used < size && out[used] != '\0') ++used;
  if (used >= size) return 0;
  return CopyBounded(out + used, size - used, text);
}

}  // namespace cg
