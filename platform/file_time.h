// File times, local time and the DOS date and time stored in packages.
#pragma once

#include <stdint.h>

#include "platform/file_io.h"
#include "platform/time_rules.h"

namespace cg {

// Last-write time of a file or folder (UTC); 1 or 0.
int FileLastWriteTime(const char* path, FileTime* time);
// Sets the last-write time of a file (UTC); 1 or 0.
int SetFileLastWriteTime(const char* path, FileTime time);
// The same for a file open for writing, without opening it again by its
// name; it keeps the time once closed if nothing is written after.
int SetOpenFileLastWriteTime(FileHandle file, FileTime time);

// UTC to local time and back, both as file times.
int FileTimeToLocal(FileTime utc, FileTime* local);
int LocalToFileTime(FileTime local, FileTime* utc);
// The current local time.
void LocalTimeNow(TimeParts* now);

// A UTC file time as the local DOS date and time (date in the high 16 bits,
// two-second resolution, seconds rounded down); 0 when the local time is
// outside 1980 to 2107.
int DosTimeFromFileTime(FileTime utc, uint32_t* dos);
// A stored local DOS date and time as a UTC file time; 0 for a value that
// is no date.
int FileTimeFromDosTime(uint32_t dos, FileTime* utc);

}  // namespace cg
