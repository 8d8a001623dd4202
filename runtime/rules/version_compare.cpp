/*
 * Decides which of two copies of a file is newer: the version words are compared first, and the
 * local times settle it when the versions tie or either one is missing.
 */
#include "runtime/rules/version_compare.h"

namespace cg {

namespace {

// Compared rather than subtracted, since the difference of two uint32_t values wraps and carries
// no sign.
int CompareWords(uint32_t a, uint32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

int CompareInts(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

int CompareFileVersions(VersionPair a, VersionPair b) {
  if (a.high == kNoVersion || a.low == kNoVersion || b.high == kNoVersion || b.low == kNoVersion)
    return 0;
  int byHigh = CompareWords(a.high, b.high);
  return byHigh != 0 ? byHigh : CompareWords(a.low, b.low);
}

int CompareStamps(const LocalStamp& a, const LocalStamp& b) {
  const int av[] = {a.year, a.month, a.day, a.hour, a.minute, a.second, a.millisecond};
  const int bv[] = {b.year, b.month, b.day, b.hour, b.minute, b.second, b.millisecond};
  for (int i = 0; i < 7; ++i) {
    int c = CompareInts(av[i], bv[i]);
    if (c != 0) return c;
  }
  return 0;
}

FileAge CompareNewFile(VersionPair newVersion, const LocalStamp& newTime,
                       VersionPair existingVersion, const LocalStamp& existingTime) {
  int c = CompareFileVersions(newVersion, existingVersion);
  if (c == 0) c = CompareStamps(newTime, existingTime);
  return c > 0 ? FileAge::kNewer : (c < 0 ? FileAge::kOlder : FileAge::kSame);
}

LocalStamp StampFromDosDateTime(uint16_t dosDate, uint16_t dosTime) {
  LocalStamp s;
  // Seven bits of years since 1980, then four of month and five of day: 0x5A21 gives 45, 1 and 1,
  // so 1 January 2025.
  s.year = 1980 + (dosDate >> 9);
  s.month = (dosDate >> 5) & 0x0F;
  s.day = dosDate & 0x1F;
  s.hour = dosTime >> 11;
  s.minute = (dosTime >> 5) & 0x3F;
  // Seconds are stored halved: 29 gives 58.
  s.second = (dosTime & 0x1F) * 2;
  s.millisecond = 0;
  return s;
}

}  // namespace cg
