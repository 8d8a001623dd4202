// Local time on posix follows TZ; each case sets its own zone.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>

#include <string>

#include "platform/file_time.h"
#include "platform/host_path.h"
#include "tests/support/scratch_folder.h"

namespace cg {
namespace {

// Checks conversions between UTC file times, local times and DOS times, and the times read from
// and written to host files. Zone puts a time zone into TZ and calls tzset so that the C library
// picks it up; the variable is set before the constructor body runs, which that order needs. Tests
// that depend on local time hold a Zone while they convert. Utc builds the expected values, in 100
// ns steps, which can be added to or subtracted directly.
class Zone {
 public:
  explicit Zone(const char* tz) : variable_("TZ", tz) { tzset(); }
  ~Zone() { tzset(); }

 private:
  test::ScopedVariable variable_;
};

// One hour in 100 ns steps: 3600 seconds times 10,000,000.
const FileTime kHour = 36000000000ull;

// Reports a failed conversion with EXPECT because ASSERT needs a function that returns void. The
// third field stays 0 whatever the date, and PartsToTime must succeed regardless.
FileTime Utc(uint16_t year, uint16_t month, uint16_t day, uint16_t hour, uint16_t minute,
             uint16_t second) {
  TimeParts parts = {year, month, 0, day, hour, minute, second, 0};
  FileTime time = 0;
  EXPECT_EQ(PartsToTime(&parts, &time), 1);
  return time;
}

// In a TZ string the sign is the number of hours to add to reach UTC, so "KST-9" is nine hours
// ahead and "EST5" five behind. The two CET rows share a zone but differ in date, giving 2 hours
// in July and 1 in January.
TEST(FileTime, LocalTimeFollowsTheZoneOfTheDate) {
  struct Case {
    const char* zone;
    FileTime utc;
    int offsetHours;
  } cases[] = {
      {"KST-9", Utc(2024, 5, 6, 1, 2, 3), 9},
      {"UTC0", Utc(2024, 5, 6, 1, 2, 3), 0},
      {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2024, 7, 1, 12, 0, 0), 2},
      {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2024, 1, 15, 12, 0, 0), 1},
      {"EST5EDT,M3.2.0,M11.1.0", Utc(2024, 1, 15, 3, 0, 0), -5},
  };
  for (const Case& c : cases) {
    Zone zone(c.zone);
    FileTime local = 0, back = 0;
    ASSERT_EQ(FileTimeToLocal(c.utc, &local), 1) << c.zone;
    // The subtraction is unsigned and wraps for zones behind UTC. The signed cast turns it back
    // into a negative number, such as -5 hours.
    EXPECT_EQ((int64_t)(local - c.utc), (int64_t)c.offsetHours * (int64_t)kHour) << c.zone;
    ASSERT_EQ(LocalToFileTime(local, &back), 1);
    EXPECT_EQ(back, c.utc) << c.zone;
  }
}

TEST(FileTime, DosTimeIsLocalAndRoundedDownToTwoSeconds) {
  Zone zone("KST-9");
  uint32_t dos = 0;
  // 01:02:03 UTC is 10:02:03 in Seoul, kept as 10:02:02.
  ASSERT_EQ(DosTimeFromFileTime(Utc(2024, 5, 6, 1, 2, 3) + 5000000, &dos), 1);
  TimeParts parts;
  ASSERT_EQ(PartsFromDosTime(dos, &parts), 1);
  EXPECT_EQ(parts.year, 2024);
  EXPECT_EQ(parts.month, 5);
  EXPECT_EQ(parts.day, 6);
  EXPECT_EQ(parts.hour, 10);
  EXPECT_EQ(parts.minute, 2);
  EXPECT_EQ(parts.second, 2);
  FileTime back = 0;
  ASSERT_EQ(FileTimeFromDosTime(dos, &back), 1);
  EXPECT_EQ(back, Utc(2024, 5, 6, 1, 2, 2));
  // Before 1980 in local time there is no DOS form.
  EXPECT_EQ(DosTimeFromFileTime(Utc(1979, 12, 31, 14, 0, 0), &dos), 0);
  EXPECT_EQ(DosTimeFromFileTime(Utc(1979, 12, 31, 15, 0, 0), &dos), 1);  // 1980 in Seoul
  // A DOS time of 0 has month 0 and day 0, which is no date, so the conversion must fail.
  EXPECT_EQ(FileTimeFromDosTime(0, &back), 0);
}

TEST(FileTime, LastWriteTimeOfHostFiles) {
  test::ScratchFolder folder;
  ASSERT_TRUE(folder.Write("f.txt", "x"));
  std::string path = folder.Child("f.txt");
  // The added 1234567 steps are 123,456,700 ns, the value expected in tv_nsec below.
  FileTime wanted = Utc(2001, 2, 3, 4, 5, 6) + 1234567;  // 100 ns steps are kept
  ASSERT_EQ(SetFileLastWriteTime(path.c_str(), wanted), 1);
  FileTime got = 0;
  ASSERT_EQ(FileLastWriteTime(path.c_str(), &got), 1);
  EXPECT_EQ(got, wanted);
  char host[1024];
  // stat on the host path checks the stored time independently of FileLastWriteTime, which could
  // hide a matching error in the setter.
  ASSERT_TRUE(HostPathFromWindows(path.c_str(), host, sizeof host));
  struct stat info;
  ASSERT_EQ(stat(host, &info), 0);
  EXPECT_EQ(info.st_mtim.tv_sec, 981173106);  // 2001-02-03 04:05:06 UTC
  EXPECT_EQ(info.st_mtim.tv_nsec, 123456700);
  EXPECT_EQ(FileLastWriteTime(folder.Child("missing").c_str(), &got), 0);
  EXPECT_EQ(SetFileLastWriteTime(folder.Child("missing").c_str(), wanted), 0);
}

TEST(FileTime, NowIsTheLocalClock) {
  Zone zone("KST-9");
  TimeParts now;
  LocalTimeNow(&now);
  time_t clock = time(nullptr);
  struct tm expected;
  localtime_r(&clock, &expected);
  FileTime mine, theirs;
  ASSERT_EQ(PartsToTime(&now, &mine), 1);
  TimeParts parts = {(uint16_t)(expected.tm_year + 1900),
                     (uint16_t)(expected.tm_mon + 1),
                     0,
                     (uint16_t)expected.tm_mday,
                     (uint16_t)expected.tm_hour,
                     (uint16_t)expected.tm_min,
                     (uint16_t)expected.tm_sec,
                     0};
  ASSERT_EQ(PartsToTime(&parts, &theirs), 1);
  // The unsigned difference is cast to signed before dividing, so either clock may be ahead.
  // Dividing by 10,000,000 gives whole seconds, and 2 of them are allowed because the clocks are
  // read one after the other.
  int64_t difference = (int64_t)(mine - theirs) / 10000000;
  EXPECT_LE(difference < 0 ? -difference : difference, 2);
  // tm_wday counts from Sunday as 0, so dayOfWeek must use the same numbering.
  EXPECT_EQ(now.dayOfWeek, expected.tm_wday);
}

}  // namespace
}  // namespace cg
