/*
 * Derives a volume's file name in one pass over the base path, which finds the last extension dot
 * and the length.
 */
#include "container/volume_path.h"

namespace cg {

int VolumePath(const char* basePath, unsigned volume, char* out, unsigned size) {
  if (!basePath || !out || size == 0) return 0;
  out[0] = '\0';
  if (volume > 999) return 0;
  unsigned length = 0;
  int dot = -1;
  for (; basePath[length]; ++length) {
    char c = basePath[length];
    if (c == '.') {
      dot = static_cast<int>(length);
    } else if (c == '\\' || c == ':') {
      // A dot in a directory name is no extension: "a.b\setup" keeps its whole text as the stem.
      dot = -1;
    }
  }
  if (volume == 0) {
    if (length >= size) return 0;
    for (unsigned i = 0; i <= length; ++i) out[i] = basePath[i];
    return 1;
  }
  unsigned stem = dot >= 0 ? static_cast<unsigned>(dot) : length;
  if (stem + 4 >= size) return 0;
  for (unsigned i = 0; i < stem; ++i) out[i] = basePath[i];
  out[stem] = '.';
  // Always three digits, so volume 7 gives "007".
  out[stem + 1] = static_cast<char>('0' + volume / 100);
  out[stem + 2] = static_cast<char>('0' + volume / 10 % 10);
  out[stem + 3] = static_cast<char>('0' + volume % 10);
  out[stem + 4] = '\0';
  return 1;
}

}  // namespace cg
