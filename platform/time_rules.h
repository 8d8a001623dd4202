// Calendar arithmetic without any system call: file times, their parts and
// the DOS date and time form.
#pragma once

#include <stdint.h>

namespace cg {

// 100-nanosecond intervals since 1601-01-01 00:00 (as the Windows FILETIME).
typedef uint64_t FileTime;

// A point in time split into its parts, laid out like the system's
// SYSTEMTIME. dayOfWeek: 0 is Sunday.
struct TimeParts {
  uint16_t year;
  uint16_t month;
  uint16_t dayOfWeek;
  uint16_t day;
  uint16_t hour;
  uint16_t minute;
  uint16_t second;
  uint16_t milliseconds;
};

// 1 or 0 (fields out of range, years before 1601 or after 30827).
int TimeToParts(FileTime time, TimeParts* parts);
int PartsToTime(const TimeParts* parts, FileTime* time);

// DOS date and time: date in the high 16 bits (years since 1980, month,
// day), time in the low 16 (hour, minute, seconds / 2). The seconds are
// rounded down to an even number. 0 for years outside 1980 to 2107.
int DosTimeFromParts(const TimeParts* parts, uint32_t* dos);
// 0 when the fields are no valid date or time.
int PartsFromDosTime(uint32_t dos, TimeParts* parts);

}  // namespace cg
