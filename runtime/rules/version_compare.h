// Whether a file of the package is newer than the file already on the disk:
// the rule behind overwrite code 1 and the default button of the replace
// dialog.
#pragma once

#include <stdint.h>

#include "container/format.h"

namespace cg {

// A file's version words; kNoVersion in either word: the file has none.
struct VersionPair {
  uint32_t high;
  uint32_t low;
};

// A local time, field by field (the package stores DOS times, which are
// local; a file's last-write time is converted to local time first).
struct LocalStamp {
  int year;
  int month;
  int day;
  int hour;
  int minute;
  int second;
  int millisecond;
};

// -1, 0 or 1 as a is older, equal to or newer than b. Versions are compared
// only when all four words are known; otherwise they compare equal.
int CompareFileVersions(VersionPair a, VersionPair b);
int CompareStamps(const LocalStamp& a, const LocalStamp& b);

enum class FileAge { kOlder, kSame, kNewer };

// The new file against the existing one: by version, and on equal versions
// by local time.
FileAge CompareNewFile(VersionPair newVersion, const LocalStamp& newTime,
                       VersionPair existingVersion, const LocalStamp& existingTime);

// The local time of a DOS date and time (two-second resolution).
LocalStamp StampFromDosDateTime(uint16_t dosDate, uint16_t dosTime);

}  // namespace cg
