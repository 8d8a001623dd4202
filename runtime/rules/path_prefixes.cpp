#include "runtime/rules/path_prefixes.h"
#include "platform/text_rules.h"

namespace cg {

int NextPathPrefix(const char* path, unsigned* position, char* out, unsigned size) {
  if (size > 0) out[0] = '\0';
  unsigned length = TextBytes(path);
  unsigned p = *position;
  // Skip the backslashes that end the previous prefix, then take one more
  // component. A second byte in code page 949 is never a backslash.
  while (p < length && path[p] == '\\') ++p;
  if (p >= length) {
    *position = length;
    return 0;
  }
  while (p < length && path[p] != '\\') ++p;
  *position = p;
  if (!CopyBoundedPart(out, size, path, p)) {
    if (size > 0) out[0] = '\0';
    *position = length;
    return 0;
  }
  return 1;
}

}  // namespace cg
