/*
 * Rewrites one line of an INI text in place. The scan goes line by line, remembers whether the
 * latest header was [Rename], and there compares each line with the key and path byte for byte.
 * The first match is rewritten and ends the scan, so one call converts one line.
 */
#include "runtime/rules/wininit_rename.h"

#include "platform/path_rules.h"
#include "platform/text_rules.h"
#include "settings/record_limits.h"

namespace cg {

namespace {

int IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Nonzero when [begin, end) is the section header "[Rename]" (case ignored,
// blanks around it allowed).
int IsRenameHeader(const char* begin, const char* end) {
  while (begin < end && IsBlankChar(*begin)) ++begin;
  while (end > begin && IsBlankChar(end[-1])) --end;
  // The length is tested first because an empty or blank line has no byte to read at either end.
  if (end - begin < 2 || *begin != '[' || end[-1] != ']') return 0;
  char name[kTextSize];
  if (!CopyBoundedPart(name, kTextSize, begin + 1, static_cast<unsigned>(end - begin - 2)))
    return 0;
  if (TextBytes(name) != static_cast<unsigned>(end - begin - 2)) return 0;
  return CompareNoCase(name, kRenameSection) == 0;
}

// Nonzero when [begin, end) is exactly "***=" and the path.
int IsPendingLine(const char* begin, const char* end, const char* shortPath) {
  const char* p = begin;
  for (const char* k = kPendingDeleteKey; *k != '\0'; ++k, ++p) {
    if (p >= end || *p != *k) return 0;
  }
  if (p >= end || *p++ != '=') return 0;
  for (const char* s = shortPath; *s != '\0'; ++s, ++p) {
    if (p >= end || *p != *s) return 0;
  }
  return p == end;
}

}  // namespace

int MarkPendingDeleteLine(char* text, uint32_t size, const char* shortPath) {
  // An empty path would otherwise match a bare "***=" line.
  if (shortPath[0] == '\0') return 0;
  int inRename = 0;
  uint32_t start = 0;
  while (start < size) {
    uint32_t end = start;
    while (end < size && text[end] != '\0' && !IsLineEnd(text[end])) ++end;
    const char* b = text + start;
    const char* e = text + end;
    const char* first = b;
    while (first < e && IsBlankChar(*first)) ++first;
    if (first < e && *first == '[') {
      // Another section's header clears the flag again.
      inRename = IsRenameHeader(b, e);
    } else if (inRename && IsPendingLine(b, e, shortPath)) {
      // The match has proved that three asterisks stand here, so these writes stay inside the
      // text.
      text[start] = 'N';
      text[start + 1] = 'U';
      text[start + 2] = 'L';
      return 1;
    }
    if (end >= size || text[end] == '\0') break;
    // Steps over one byte only; after "\r\n" the "\n" leaves an empty line, which matches nothing.
    start = end + 1;
  }
  return 0;
}

}  // namespace cg
