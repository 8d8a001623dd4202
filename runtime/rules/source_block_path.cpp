#include "runtime/rules/source_block_path.h"

namespace cg {

namespace {

// A component of dots and blanks only: the system drops trailing dots and
// blanks of a component, so ". ." or "..." would name a parent folder.
int IsDotsOnly(const char* begin, const char* end) {
  for (const char* c = begin; c < end; ++c)
    if (*c != '.' && *c != ' ') return 0;
  return 1;
}

}  // namespace

const char* SourceBlockPath(const char* blockName) {
  if (blockName == 0 || blockName[0] != 'S' || blockName[1] != 'r' || blockName[2] != 'c' ||
      blockName[3] != '\\')
    return 0;
  const char* path = blockName + 4;
  if (*path == 0) return 0;
  // Code page 949 trail bytes are never '\\', ':' or '/', so bytes are
  // compared one by one.
  const char* start = path;
  for (const char* c = path;; ++c) {
    if (*c == ':' || *c == '/') return 0;
    if (*c != '\\' && *c != 0) continue;
    int folderEnd = *c == 0 && c > path && c[-1] == '\\';
    if (!folderEnd && (c == start || IsDotsOnly(start, c))) return 0;
    if (*c == 0) return path;
    start = c + 1;
  }
}

}  // namespace cg
