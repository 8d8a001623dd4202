// The portable calendar and DOS form against the system's conversions.
#include <stdio.h>
#include <windows.h>
#include <gtest/gtest.h>

#include "platform/file_time.h"
#include "platform/time_rules.h"

namespace cg {
namespace {

// Compares the calendar and DOS conversions with those of Windows by stepping through long ranges
// of time and checking each value in both directions. These two helpers carry a 64-bit count of
// 100-nanosecond ticks into and out of the two 32-bit halves of a FILETIME, so results can be
// compared as single numbers.
FILETIME ToFiletime(FileTime time) {
  FILETIME result;
  result.dwLowDateTime = (DWORD)time;
  result.dwHighDateTime = (DWORD)(time >> 32);
  return result;
}

FileTime FromFiletime(const FILETIME& time) {
  // The high half is widened before the shift; shifting it as a 32-bit value would lose it.
  return ((FileTime)time.dwHighDateTime << 32) | time.dwLowDateTime;
}

TEST(TimeRulesWin32, PartsAgreeWithSystemTimes) {
  // From 1601 to 2400 in steps that visit every time of day and weekday.
  const FileTime kStep = (86400ull * 17 + 3671) * 10000000ull + 7654321;
  for (FileTime time = 0; time < 86400ull * 365 * 800 * 10000000ull; time += kStep) {
    FILETIME in = ToFiletime(time);
    SYSTEMTIME system;
    ASSERT_TRUE(FileTimeToSystemTime(&in, &system));
    TimeParts parts;
    ASSERT_EQ(TimeToParts(time, &parts), 1);
    ASSERT_EQ(parts.year, system.wYear);
    ASSERT_EQ(parts.month, system.wMonth);
    ASSERT_EQ(parts.day, system.wDay);
    ASSERT_EQ(parts.dayOfWeek, system.wDayOfWeek);
    ASSERT_EQ(parts.hour, system.wHour);
    ASSERT_EQ(parts.minute, system.wMinute);
    ASSERT_EQ(parts.second, system.wSecond);
    ASSERT_EQ(parts.milliseconds, system.wMilliseconds);
    FILETIME back;
    ASSERT_TRUE(SystemTimeToFileTime(&system, &back));
    FileTime mine;
    ASSERT_EQ(PartsToTime(&parts, &mine), 1);
    // The parts stop at milliseconds, so the result is compared with the system's and not with
    // time: after one step the fraction .7654321 comes back as .765.
    ASSERT_EQ(mine, FromFiletime(back));
  }
}

TEST(TimeRulesWin32, DosFormAgreesWithTheSystem) {
  // Local file times from 1979 to the end of 2107, so the lower end of the
  // range is met. (The system turns 2108 into a wrapped date instead of
  // refusing it; our conversion refuses it, tested natively.)
  TimeParts start = {1979, 1, 0, 1, 0, 0, 0, 0};
  TimeParts end = {2108, 1, 0, 1, 0, 0, 0, 0};
  FileTime first = 0, last = 0;
  ASSERT_EQ(PartsToTime(&start, &first), 1);
  ASSERT_EQ(PartsToTime(&end, &last), 1);
  // The odd 7 seconds and the 13 extra ticks produce times that fall between the two-second units
  // of the DOS form, so the rounding is compared too.
  const FileTime kStep = (86400ull * 3 + 3607) * 10000000ull + 13;
  for (FileTime local = first; local < last; local += kStep) {
    FILETIME in = ToFiletime(local);
    WORD date = 0, clock = 0;
    BOOL system = FileTimeToDosDateTime(&in, &date, &clock);
    TimeParts parts;
    ASSERT_EQ(TimeToParts(local, &parts), 1);
    uint32_t dos = 0;
    int mine = DosTimeFromParts(&parts, &dos);
    ASSERT_EQ(mine, system ? 1 : 0) << parts.year;
    // Times before 1980 have no DOS form; both sides have just agreed on refusing, and there is no
    // value left to compare.
    if (!mine) continue;
    ASSERT_EQ(dos, ((uint32_t)date << 16) | clock);
    FILETIME fromDos;
    ASSERT_TRUE(DosDateTimeToFileTime(date, clock, &fromDos));
    TimeParts back;
    ASSERT_EQ(PartsFromDosTime(dos, &back), 1);
    FileTime backTime;
    ASSERT_EQ(PartsToTime(&back, &backTime), 1);
    // The DOS form has lost the finer part of local, so the reference is again the system's own
    // way back.
    ASSERT_EQ(backTime, FromFiletime(fromDos));
  }
}

TEST(TimeRulesWin32, LocalConversionIsTheSystems) {
  const FileTime kTimes[] = {125911584000000000ull, 133500000000000000ull, 116444736000000000ull};
  for (FileTime utc : kTimes) {
    FILETIME in = ToFiletime(utc), expected;
    ASSERT_TRUE(FileTimeToLocalFileTime(&in, &expected));
    FileTime local = 0;
    ASSERT_EQ(FileTimeToLocal(utc, &local), 1);
    EXPECT_EQ(local, FromFiletime(expected));
    FileTime back = 0;
    ASSERT_EQ(LocalToFileTime(local, &back), 1);
    EXPECT_EQ(back, utc);
  }
  SYSTEMTIME system;
  GetLocalTime(&system);
  TimeParts now;
  LocalTimeNow(&now);
  // The clock is read twice, a moment apart, so only parts that hardly ever change between the two
  // reads are compared.
  EXPECT_EQ(now.year, system.wYear);
  EXPECT_EQ(now.dayOfWeek, system.wDayOfWeek);
}

}  // namespace
}  // namespace cg
