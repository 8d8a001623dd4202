/*
 * Settles the one time a build carries. A valid SOURCE_DATE_EPOCH wins and is split as UTC by
 * plain arithmetic, so the result does not depend on the machine's time zone; otherwise the local
 * clock is read. The fixed flag records which it was, and BuildDosTime gives a DOS time only for
 * the fixed kind.
 */
#include "builder/engine/build_time.h"

#include <stdlib.h>

#include "platform/time_rules.h"

namespace cg {

namespace {

// 1980-01-01 and 2107-12-31 23:59:59 UTC, the DOS date's range.
constexpr int64_t kFirstDosSecond = 315532800;
constexpr int64_t kLastDosSecond = 4354819199;

void SplitUtc(int64_t seconds, struct tm* parts) {
  int64_t days = seconds / 86400, rest = seconds % 86400;
  // Civil date from days since 1970-01-01 (proleptic Gregorian).
  int64_t z = days + 719468;
  // The shifted count starts at 1 March of year 0, which puts the leap day at the end of a year;
  // 146097 days make 400 years. Plain division suffices because callers pass no second before
  // 1980.
  int64_t era = z / 146097;
  int64_t dayOfEra = z - era * 146097;
  int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months count from March as 0. For 1980-01-01 dayOfYear is 306, so mp is 10, day 1 and month 1.
  int64_t mp = (5 * dayOfYear + 2) / 153;
  int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
  int64_t month = mp < 10 ? mp + 3 : mp - 9;
  // January and February close the March-based year, hence the added one.
  int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  *parts = {};
  parts->tm_year = static_cast<int>(year - 1900);
  parts->tm_mon = static_cast<int>(month - 1);
  parts->tm_mday = static_cast<int>(day);
  parts->tm_hour = static_cast<int>(rest / 3600);
  parts->tm_min = static_cast<int>(rest / 60 % 60);
  parts->tm_sec = static_cast<int>(rest % 60);
  // 1970-01-01 was a Thursday, day 4 counting from Sunday.
  parts->tm_wday = static_cast<int>((days + 4) % 7);
}

}  // namespace

bool ParseSourceDateEpoch(const char* text, int64_t* seconds) {
  if (text == nullptr || *text == 0) return false;
  int64_t value = 0;
  for (const char* c = text; *c != 0; ++c) {
    if (*c < '0' || *c > '9') return false;
    value = value * 10 + (*c - '0');
    // Checked after each digit, so a long number is refused before value can overflow.
    if (value > kLastDosSecond) return false;
  }
  if (value < kFirstDosSecond) return false;
  *seconds = value;
  return true;
}

BuildTime CurrentBuildTime() {
  BuildTime result;
  int64_t seconds = 0;
  // An unset, malformed or out-of-range variable falls through to the clock without a message.
  if (ParseSourceDateEpoch(getenv("SOURCE_DATE_EPOCH"), &seconds)) {
    result.fixed = true;
    result.epochSeconds = seconds;
    SplitUtc(seconds, &result.parts);
    return result;
  }
  time_t now = time(nullptr);
#ifdef _WIN32
  result.parts = *localtime(&now);
#else
  localtime_r(&now, &result.parts);
#endif
  return result;
}

uint32_t BuildDosTime(const BuildTime& time) {
  // Zero stands for no fixed time.
  if (!time.fixed) return 0;
  TimeParts parts = {};
  parts.year = static_cast<uint16_t>(time.parts.tm_year + 1900);
  parts.month = static_cast<uint16_t>(time.parts.tm_mon + 1);
  parts.day = static_cast<uint16_t>(time.parts.tm_mday);
  parts.hour = static_cast<uint16_t>(time.parts.tm_hour);
  parts.minute = static_cast<uint16_t>(time.parts.tm_min);
  parts.second = static_cast<uint16_t>(time.parts.tm_sec);
  uint32_t dos = 0;
  return DosTimeFromParts(&parts, &dos) ? dos : 0;
}

}  // namespace cg
