// File times on posix. Local time follows the time zone rules of the date
// itself (localtime_r), where Windows applies the bias in force now.
#include "platform/file_time.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <string>

#include "platform/posix/host_mapping.h"

namespace cg {

namespace {

const int64_t kUnixEpochSeconds = 11644473600LL;  // 1601-01-01 to 1970-01-01
const int64_t kTicksPerSecond = 10000000;

// Whole seconds move from the 1601 epoch to 1970: 116444736000000000 ticks give 11644473600 -
// 11644473600 = 0. The remaining ticks become nanoseconds, 100 for each.
bool ToUnix(FileTime time, time_t* seconds, long* nanoseconds) {
  int64_t whole = (int64_t)(time / kTicksPerSecond) - kUnixEpochSeconds;
  *seconds = (time_t)whole;
  // Where time_t has 32 bits, a date past January 2038 does not survive the cast; the comparison
  // refuses it instead of passing on a wrapped time.
  if ((int64_t)*seconds != whole) return false;
  *nanoseconds = (long)(time % kTicksPerSecond) * 100;
  return true;
}

// Inverse of ToUnix, cutting nanoseconds to whole ticks: 250 ns become 2 ticks. Times before 1601
// are refused because a FileTime counts up from there.
bool FromUnix(int64_t seconds, long nanoseconds, FileTime* time) {
  if (seconds < -kUnixEpochSeconds) return false;
  *time = (FileTime)(seconds + kUnixEpochSeconds) * kTicksPerSecond + nanoseconds / 100;
  return true;
}

// The access and modification times for utimensat and futimens: the access
// time left as it is.
bool LastWriteOnly(FileTime time, struct timespec times[2]) {
  times[0].tv_sec = 0;
  // With UTIME_OMIT here the system ignores tv_sec, so the zero above does not reach the file.
  times[0].tv_nsec = UTIME_OMIT;
  long nanoseconds;
  if (!ToUnix(time, &times[1].tv_sec, &nanoseconds)) return false;
  times[1].tv_nsec = nanoseconds;
  return true;
}

}  // namespace

int FileLastWriteTime(const char* path, FileTime* time) {
  std::string host;
  struct stat info;
  // stat follows symbolic links, as does utimensat with flags 0 in SetFileLastWriteTime, so both
  // work on the file behind a link.
  if (path == nullptr || !posix::MapToHost(path, &host) || stat(host.c_str(), &info) != 0) {
    return 0;
  }
  return FromUnix(info.st_mtim.tv_sec, info.st_mtim.tv_nsec, time);
}

int SetFileLastWriteTime(const char* path, FileTime time) {
  std::string host;
  struct timespec times[2];
  if (path == nullptr || !posix::MapToHost(path, &host) || !LastWriteOnly(time, times)) return 0;
  return utimensat(AT_FDCWD, host.c_str(), times, 0) == 0;
}

int SetOpenFileLastWriteTime(FileHandle file, FileTime time) {
  struct timespec times[2];
  if (file == kNoFile || !LastWriteOnly(time, times)) return 0;
  return futimens((int)file, times) == 0;
}

int FileTimeToLocal(FileTime utc, FileTime* local) {
  time_t seconds;
  long nanoseconds;
  struct tm parts;
  if (!ToUnix(utc, &seconds, &nanoseconds) || localtime_r(&seconds, &parts) == nullptr) return 0;
  // Shifting the tick count itself keeps the fraction of a second, which struct tm cannot carry.
  // At UTC+9, tm_gmtoff is 32400 and 324000000000 ticks are added.
  int64_t shifted = (int64_t)utc + (int64_t)parts.tm_gmtoff * kTicksPerSecond;
  if (shifted < 0) return 0;
  *local = (FileTime)shifted;
  return 1;
}

int LocalToFileTime(FileTime local, FileTime* utc) {
  TimeParts parts;
  if (!TimeToParts(local, &parts)) return 0;
  struct tm fields = {};
  // struct tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
  fields.tm_year = parts.year - 1900;
  fields.tm_mon = parts.month - 1;
  fields.tm_mday = parts.day;
  fields.tm_hour = parts.hour;
  fields.tm_min = parts.minute;
  fields.tm_sec = parts.second;
  fields.tm_isdst = -1;  // the zone's own rule for that date
  time_t seconds = mktime(&fields);
  if (seconds == (time_t)-1 && !(fields.tm_year == 69 && fields.tm_mon == 11)) return 0;
  // mktime gives whole seconds only; the fraction is taken from the local time again.
  return FromUnix(seconds, (long)(local % kTicksPerSecond) * 100, utc);
}

void LocalTimeNow(TimeParts* now) {
  struct timespec clock;
  clock_gettime(CLOCK_REALTIME, &clock);
  // Each step needs the result of the one before, and a failure at any of them leaves a default
  // TimeParts.
  FileTime utc, local;
  if (!FromUnix(clock.tv_sec, clock.tv_nsec, &utc) || !FileTimeToLocal(utc, &local) ||
      !TimeToParts(local, now)) {
    *now = TimeParts();
  }
}

}  // namespace cg
