// Calendar arithmetic against the C library's own (proleptic Gregorian,
// UTC) and the DOS date and time format.
#include <gtest/gtest.h>
#include <time.h>

#include "platform/time_rules.h"

namespace cg {
namespace {

const int64_t kUnixEpochSeconds = 11644473600LL;

TEST(TimeRules, PartsAgreeWithTheCLibraryFrom1601To2400) {
  // A step that is no whole number of days or hours visits every time of
  // day and every day of the week.
  const int64_t kStep = 86400LL * 17 + 3671;
  for (int64_t seconds = 0; seconds < 86400LL * 365 * 800; seconds += kStep) {
    time_t unix = (time_t)(seconds - kUnixEpochSeconds);
    struct tm expected;
    ASSERT_NE(gmtime_r(&unix, &expected), nullptr);
    FileTime time = (FileTime)seconds * 10000000u + 1234567;  // 123.4567 ms
    TimeParts parts;
    ASSERT_EQ(TimeToParts(time, &parts), 1);
    ASSERT_EQ(parts.year, expected.tm_year + 1900) << seconds;
    ASSERT_EQ(parts.month, expected.tm_mon + 1) << seconds;
    ASSERT_EQ(parts.day, expected.tm_mday) << seconds;
    ASSERT_EQ(parts.dayOfWeek, expected.tm_wday) << seconds;
    ASSERT_EQ(parts.hour, expected.tm_hour);
    ASSERT_EQ(parts.minute, expected.tm_min);
    ASSERT_EQ(parts.second, expected.tm_sec);
    ASSERT_EQ(parts.milliseconds, 123);
    FileTime back;
    ASSERT_EQ(PartsToTime(&parts, &back), 1);
    ASSERT_EQ(back, time - 4567);  // below a millisecond is not kept
  }
}

TEST(TimeRules, InvalidPartsAreRefused) {
  struct Case {
    uint16_t year, month, day, hour, minute, second;
    int valid;
  } cases[] = {
      {2000, 2, 29, 0, 0, 0, 1}, {1900, 2, 29, 0, 0, 0, 0},     {2024, 2, 29, 0, 0, 0, 1},
      {2023, 2, 29, 0, 0, 0, 0}, {2023, 4, 31, 0, 0, 0, 0},     {2023, 13, 1, 0, 0, 0, 0},
      {2023, 0, 1, 0, 0, 0, 0},  {2023, 1, 0, 0, 0, 0, 0},      {2023, 1, 1, 24, 0, 0, 0},
      {2023, 1, 1, 0, 60, 0, 0}, {2023, 1, 1, 0, 0, 60, 0},     {1600, 12, 31, 0, 0, 0, 0},
      {1601, 1, 1, 0, 0, 0, 1},  {2023, 12, 31, 23, 59, 59, 1},
  };
  for (const Case& c : cases) {
    TimeParts parts = {c.year, c.month, 0, c.day, c.hour, c.minute, c.second, 0};
    FileTime time;
    EXPECT_EQ(PartsToTime(&parts, &time), c.valid)
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
  }
  TimeParts origin = {1601, 1, 0, 1, 0, 0, 0, 0};
  FileTime zero = 1;
  ASSERT_EQ(PartsToTime(&origin, &zero), 1);
  EXPECT_EQ(zero, 0u);
}

TEST(TimeRules, DosFormLayoutAndLimits) {
  struct Case {
    TimeParts parts;
    int ok;
    uint32_t dos;
  } cases[] = {
      // The first and last moments the form can hold.
      {{1980, 1, 0, 1, 0, 0, 0, 0}, 1, 0x00210000u},
      {{2107, 12, 0, 31, 23, 59, 59, 0}, 1, 0xFF9FBF7Du},
      // Seconds are kept in two-second steps, rounded down.
      {{1980, 1, 0, 1, 0, 0, 1, 0}, 1, 0x00210000u},
      {{1980, 1, 0, 1, 0, 0, 3, 999}, 1, 0x00210001u},
      {{1979, 12, 0, 31, 23, 59, 59, 0}, 0, 0},
      {{2108, 1, 0, 1, 0, 0, 0, 0}, 0, 0},
      {{2023, 2, 0, 30, 0, 0, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    uint32_t dos = 0xDEADBEEFu;
    EXPECT_EQ(DosTimeFromParts(&c.parts, &dos), c.ok) << c.parts.year;
    if (c.ok) {
      EXPECT_EQ(dos, c.dos) << std::hex << dos;
    }
  }
  // Date in the high half: a later day always compares greater.
  TimeParts a = {2001, 3, 0, 4, 23, 59, 58, 0};
  TimeParts b = {2001, 3, 0, 5, 0, 0, 0, 0};
  uint32_t dosA, dosB;
  ASSERT_EQ(DosTimeFromParts(&a, &dosA), 1);
  ASSERT_EQ(DosTimeFromParts(&b, &dosB), 1);
  EXPECT_LT(dosA, dosB);
}

// A calendar date is real when the C library leaves it as it is.
bool RealDate(unsigned year, unsigned month, unsigned day) {
  struct tm fields = {};
  fields.tm_year = (int)year - 1900;
  fields.tm_mon = (int)month - 1;
  fields.tm_mday = (int)day;
  fields.tm_hour = 12;
  time_t t = timegm(&fields);
  struct tm back;
  gmtime_r(&t, &back);
  return month >= 1 && month <= 12 && day >= 1 && back.tm_mon == fields.tm_mon &&
         back.tm_mday == (int)day;
}

TEST(TimeRules, DosFormRoundTripsAndRefusesImpossibleFields) {
  for (uint32_t date = 0; date <= 0xFFFF; date += 7) {
    for (uint32_t clock = 0; clock <= 0xFFFF; clock += 613) {
      uint32_t dos = (date << 16) | clock;
      unsigned year = 1980 + (date >> 9), month = (date >> 5) & 15, day = date & 31;
      unsigned hour = clock >> 11, minute = (clock >> 5) & 63, halfSeconds = clock & 31;
      bool valid = RealDate(year, month, day) && hour < 24 && minute < 60 && halfSeconds < 30;
      TimeParts parts;
      ASSERT_EQ(PartsFromDosTime(dos, &parts), valid ? 1 : 0) << std::hex << dos;
      if (!valid) continue;
      EXPECT_EQ(parts.year, year);
      EXPECT_EQ(parts.second, halfSeconds * 2);
      uint32_t back = 0;
      ASSERT_EQ(DosTimeFromParts(&parts, &back), 1);
      EXPECT_EQ(back, dos);
      FileTime time;
      ASSERT_EQ(PartsToTime(&parts, &time), 1);
      TimeParts again;
      ASSERT_EQ(TimeToParts(time, &again), 1);
      EXPECT_EQ(again.dayOfWeek, parts.dayOfWeek);
    }
  }
}

}  // namespace
}  // namespace cg
