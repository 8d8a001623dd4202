/*
 * Tests byte prefixes; a shorter text fails at its terminator.
 */
#include "settings/text_compare.h"

namespace cg {

int StartsWith(const char* text, const char* prefix) {
  while (*prefix) {
    if (*text++ != *prefix++) return 0;
  }
  return 1;
}

}  // namespace cg
