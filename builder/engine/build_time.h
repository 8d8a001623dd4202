// The time a build records: the report's head line and the install
// information block's time. By default the moment of the build in local
// time; with SOURCE_DATE_EPOCH set (seconds since 1970, UTC, the
// reproducible-builds convention) that moment in UTC, so that the same
// project gives the same package at any hour and in any time zone.
#pragma once

#include <stdint.h>
#include <time.h>

#include <string>

namespace cg {

// The environment variable's value as seconds; false when it is unset,
// empty, or not a plain decimal number of a time from 1980 to 2107.
bool ParseSourceDateEpoch(const char* text, int64_t* seconds);

struct BuildTime {
  bool fixed = false;        // from SOURCE_DATE_EPOCH
  int64_t epochSeconds = 0;  // its value, when fixed
  struct tm parts = {};
};

// Reads SOURCE_DATE_EPOCH once for the build, else takes the local time now.
BuildTime CurrentBuildTime();
// The DOS date and time of a fixed build time (0 for one that is not fixed).
uint32_t BuildDosTime(const BuildTime& time);

}  // namespace cg
