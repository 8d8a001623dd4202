// Calendar arithmetic on the proleptic Gregorian calendar, in days counted
// from 1601-01-01 (the origin of file times).
#include "platform/time_rules.h"

namespace cg {

namespace {

// Converts between tick counts and calendar fields by way of a day number. TimeToParts and
// PartsToTime handle the time of day by plain division and multiplication and leave the date to
// CivilFromDays and DaysFromCivil, which undo each other. The DOS conversions pack and unpack bit
// fields. Fields from a caller or a DOS value pass ValidParts first, because the date helpers
// check no ranges themselves. A failed conversion returns 0 and leaves its output untouched.
const uint64_t kTicksPerSecond = 10000000u;
const uint64_t kSecondsPerDay = 86400u;
// Days from 0000-03-01 to 1601-01-01 in the era arithmetic below.
const uint32_t kEpochShift = 584694u;

int IsLeapYear(unsigned year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// A month outside 1 to 12 would index outside the table, so ValidParts tests the month before it
// calls this.
unsigned DaysInMonth(unsigned year, unsigned month) {
  static const unsigned char kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29u : kDays[month - 1];
}

// Days since 1601-01-01; year at least 1601.
uint32_t DaysFromCivil(unsigned year, unsigned month, unsigned day) {
  // Years are counted from March, which puts the leap day last, so January and February belong to
  // the year before. 1601-01-01 gives y 1600, era 4 and dayOfYear 306, and 4 * 146097 + 306 -
  // 584694 is 0.
  unsigned y = month <= 2 ? year - 1 : year;
  unsigned era = y / 400;
  unsigned yearOfEra = y - era * 400;
  unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097u + dayOfEra - kEpochShift;
}

void CivilFromDays(uint32_t days, unsigned* year, unsigned* month, unsigned* day) {
  uint32_t z = days + kEpochShift;
  unsigned era = z / 146097;
  unsigned dayOfEra = z - era * 146097;
  // Takes out the leap days before dividing by 365. The last term matters on the final day of an
  // era: 146096 - 100 + 4 - 1 is 145999, which gives year 399, where 146000 would give 400.
  unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  unsigned mp = (5 * dayOfYear + 2) / 153;
  *day = dayOfYear - (153 * mp + 2) / 5 + 1;
  *month = mp < 10 ? mp + 3 : mp - 9;
  *year = yearOfEra + era * 400 + (*month <= 2 ? 1 : 0);
}

int ValidParts(const TimeParts* p) {
  if (p->year < 1601 || p->year > 30827) return 0;
  if (p->month < 1 || p->month > 12) return 0;
  if (p->day < 1 || p->day > DaysInMonth(p->year, p->month)) return 0;
  return p->hour < 24 && p->minute < 60 && p->second < 60 && p->milliseconds < 1000;
}

}  // namespace

int TimeToParts(FileTime time, TimeParts* parts) {
  uint64_t seconds = time / kTicksPerSecond;
  uint64_t days = seconds / kSecondsPerDay;
  if (days > DaysFromCivil(30827, 12, 31)) return 0;
  unsigned rest = (unsigned)(seconds % kSecondsPerDay);
  unsigned year, month, day;
  CivilFromDays((uint32_t)days, &year, &month, &day);
  parts->year = (uint16_t)year;
  parts->month = (uint16_t)month;
  parts->day = (uint16_t)day;
  parts->dayOfWeek = (uint16_t)((days + 1) % 7);  // 1601-01-01 was a Monday
  parts->hour = (uint16_t)(rest / 3600);
  parts->minute = (uint16_t)(rest / 60 % 60);
  parts->second = (uint16_t)(rest % 60);
  parts->milliseconds = (uint16_t)(time / 10000 % 1000);
  return 1;
}

int PartsToTime(const TimeParts* parts, FileTime* time) {
  if (!ValidParts(parts)) return 0;
  uint64_t days = DaysFromCivil(parts->year, parts->month, parts->day);
  uint64_t seconds =
      days * kSecondsPerDay + parts->hour * 3600u + parts->minute * 60u + parts->second;
  *time = seconds * kTicksPerSecond + parts->milliseconds * (uint64_t)10000;
  return 1;
}

int DosTimeFromParts(const TimeParts* parts, uint32_t* dos) {
  if (!ValidParts(parts) || parts->year < 1980 || parts->year > 2107) return 0;
  uint32_t date =
      ((uint32_t)(parts->year - 1980) << 9) | ((uint32_t)parts->month << 5) | parts->day;
  // 13:45:31 becomes 0x6800 | 0x5A0 | 15, which is 0x6DAF, and reads back as 13:45:30.
  uint32_t clock = ((uint32_t)parts->hour << 11) | ((uint32_t)parts->minute << 5) |
                   (uint32_t)(parts->second / 2);
  *dos = (date << 16) | clock;
  return 1;
}

int PartsFromDosTime(uint32_t dos, TimeParts* parts) {
  uint32_t date = dos >> 16;
  uint32_t clock = dos & 0xFFFFu;
  TimeParts p;
  p.year = (uint16_t)(1980 + (date >> 9));
  p.month = (uint16_t)((date >> 5) & 15);
  p.day = (uint16_t)(date & 31);
  p.hour = (uint16_t)(clock >> 11);
  p.minute = (uint16_t)((clock >> 5) & 63);
  // Five bits hold up to 31, so 60 or 62 can come out here; ValidParts rejects them, as it does
  // month 0 and day 0.
  p.second = (uint16_t)((clock & 31) * 2);
  p.milliseconds = 0;
  if (!ValidParts(&p)) return 0;
  FileTime time;
  PartsToTime(&p, &time);
  p.dayOfWeek = (uint16_t)((time / (kTicksPerSecond * kSecondsPerDay) + 1) % 7);
  *parts = p;
  return 1;
}

}  // namespace cg
