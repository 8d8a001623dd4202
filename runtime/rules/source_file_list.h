// The source file list of the uninstall information file (its own block):
// one record per file the installation wrote, a length byte n followed by n
// bytes of the full path, no terminator. A path ending in "*" is a file that
// replaced one already on the disk; the "*" is not part of the path.
#pragma once

#include <stdint.h>

#include "platform/text_rules.h"
#include "settings/record_limits.h"

namespace cg {

// The longest path a record holds, its "*" included: the length byte counts
// no more. The uninstaller's handled-files list has the same records, so
// this is the longest full path of anything an installation writes.
constexpr unsigned kListedPathLimit = 255;
// A record is at most the length byte and kListedPathLimit path bytes.
constexpr unsigned kSourceFileRecordSize = kListedPathLimit + 1;

// Encodes the record for path into out (at least kSourceFileRecordSize
// bytes); the number of bytes to write, or 0 when the path (with its "*")
// does not fit in kListedPathLimit bytes or is empty. Such a path is not
// written at all: cut to fit, it would name another file or folder, which
// the uninstaller would delete instead.
unsigned EncodeSourceFileRecord(const char* path, int replacedExisting, unsigned char* out);

// Nonzero when the uninstaller's lists can hold a file the installation is
// about to write at path (replacing one already there when replacesExisting
// is set, which a source-folder file's record marks with a "*"). Every other
// record of an installed file (its [MiscFile] entry, its registrations, its
// shared count, the folders above it) holds more, so a file for which this
// says no must not be written: the uninstaller would not know it.
int FitsUninstallLists(const char* path, int replacesExisting);

// Where the records are read from: fills up to count bytes and returns the
// number filled (fewer only at the end), or -1 when reading fails.
struct ByteSource {
  void* context;
  int32_t (*read)(void* context, void* buffer, uint32_t count);
};

enum class SourceFileRead { kEntry, kEnd, kDamaged };

struct SourceFileEntry {
  char path[kTextSize];  // without the "*"
  int replacedExisting;
};

// Reads the next record. kEnd when the list ends cleanly between records,
// kDamaged when a record is cut short or the source fails.
SourceFileRead ReadSourceFileRecord(const ByteSource& source, SourceFileEntry* entry);

}  // namespace cg

namespace cg {

// Nonzero when a record of the list (read from its current position to the
// end) names path, letters compared without case: the handled-files list of
// the uninstaller, which deals with each file once. A "*" mark is ignored.
int ListContainsPath(const ByteSource& source, const char* path);

}  // namespace cg
