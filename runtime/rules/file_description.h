// How the replace and delete dialogs describe a file: name, version when it
// has one, local last-write date and time, and size with thousands
// separators, e.g. "app.dll(1.2.3.4; 2001-5-17/9:05; 12,345Bytes)".
#pragma once

#include <stdint.h>

#include "runtime/rules/version_compare.h"

namespace cg {

// Writes size as decimal digits with "," every three digits.
int FormatGroupedNumber(uint32_t value, char* out, unsigned size);

// Writes the description into out (size bytes); 1, or 0 when it was cut to
// fit (out is always terminated). The version is shown only when the file
// has one (neither word is 0xFFFFFFFF).
int FormatFileDescription(const char* name, VersionPair version, const LocalStamp& time,
                          uint32_t fileSize, char* out, unsigned size);

}  // namespace cg
