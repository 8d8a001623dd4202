/*
 * Writes and reads the length-prefixed path records that tell the uninstaller which files were
 * installed. Encoding uses the same fit test that callers can ask beforehand, and the search for a
 * path reads records one after another until one matches or the reading stops.
 */
#include "runtime/rules/source_file_list.h"

#include "platform/path_rules.h"

namespace cg {

int FitsUninstallLists(const char* path, int replacesExisting) {
  unsigned length = TextBytes(path);
  return length > 0 && length + (replacesExisting ? 1 : 0) <= kListedPathLimit;
}

unsigned EncodeSourceFileRecord(const char* path, int replacedExisting, unsigned char* out) {
  if (!FitsUninstallLists(path, replacedExisting)) return 0;
  unsigned length = TextBytes(path);
  unsigned total = length + (replacedExisting ? 1 : 0);
  out[0] = static_cast<unsigned char>(total);
  for (unsigned i = 0; i < length; ++i) out[1 + i] = static_cast<unsigned char>(path[i]);
  // For "C:\a" the mark makes the length byte 5, and 6 bytes are to be written in all.
  if (replacedExisting) out[1 + length] = '*';
  return total + 1;
}

SourceFileRead ReadSourceFileRecord(const ByteSource& source, SourceFileEntry* entry) {
  entry->path[0] = '\0';
  entry->replacedExisting = 0;
  unsigned char length = 0;
  int32_t got = source.read(source.context, &length, 1);
  if (got == 0) return SourceFileRead::kEnd;
  if (got < 0) return SourceFileRead::kDamaged;
  char bytes[256];
  int32_t done = 0;
  while (done < length) {
    // A source may deliver fewer bytes than asked for, so reading goes on until the record is
    // full; its one-byte length cannot exceed the 256-byte buffer.
    int32_t n = source.read(source.context, bytes + done, length - done);
    if (n <= 0) return SourceFileRead::kDamaged;
    done += n;
  }
  unsigned pathLength = length;
  if (pathLength > 0 && bytes[pathLength - 1] == '*') {
    entry->replacedExisting = 1;
    --pathLength;
  }
  // A zero byte inside the record ends the path there.
  CopyBoundedPart(entry->path, kTextSize, bytes, pathLength);
  return SourceFileRead::kEntry;
}

}  // namespace cg

namespace cg {

int ListContainsPath(const ByteSource& source, const char* path) {
  SourceFileEntry entry;
  // A damaged record ends the search just like the end of the list, with the answer 0.
  while (ReadSourceFileRecord(source, &entry) == SourceFileRead::kEntry) {
    if (CompareNoCase(entry.path, path) == 0) return 1;
  }
  return 0;
}

}  // namespace cg
