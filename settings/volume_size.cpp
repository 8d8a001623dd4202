#include "settings/volume_size.h"

#include <stdlib.h>
#include <string.h>

#include "platform/path_rules.h"
#include "platform/text_rules.h"
#include "settings/record_limits.h"

namespace cg {

namespace {

int IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the decimal number at the start of text (sign, digits with
// an optional fraction, an optional exponent), or 0 when there is none.
// Written out here so that the forms a C library would also accept (hex,
// "inf", "nan") are not taken for sizes.
unsigned DecimalNumberLength(const char* text) {
  const char* c = text;
  if (*c == '+' || *c == '-') ++c;
  const char* digits = c;
  while (IsDigit(*c)) ++c;
  int integerDigits = static_cast<int>(c - digits);
  int fractionDigits = 0;
  if (*c == '.') {
    const char* fraction = ++c;
    while (IsDigit(*c)) ++c;
    fractionDigits = static_cast<int>(c - fraction);
  }
  if (integerDigits == 0 && fractionDigits == 0) return 0;
  if (*c == 'e' || *c == 'E') {
    const char* exponent = c + 1;
    if (*exponent == '+' || *exponent == '-') ++exponent;
    if (IsDigit(*exponent)) {
      while (IsDigit(*exponent)) ++exponent;
      c = exponent;
    }
  }
  return static_cast<unsigned>(c - text);
}

}  // namespace

uint32_t ParseVolumeSize(const char* text) {
  // A text too long for the buffer is no volume size the page could hold.
  char trimmed[kTextSize];
  if (!TrimBlanksAndBackslashes(text, trimmed, sizeof(trimmed))) return 0;

  if (CompareNoCase(trimmed, kVolumeChoice12M) == 0) return kVolumeBytes12M;
  if (CompareNoCase(trimmed, kVolumeChoice144M) == 0) return kVolumeBytes144M;
  if (CompareNoCase(trimmed, kVolumeChoice288M) == 0) return kVolumeBytes288M;
  if (CompareNoCase(trimmed, kVolumeChoiceSingle) == 0) return kSingleVolumeBytes;

  unsigned numberLength = DecimalNumberLength(trimmed);
  if (numberLength == 0) return 0;
  char number[kTextSize];
  memcpy(number, trimmed, numberLength);
  number[numberLength] = 0;
  float value = strtof(number, nullptr);
  if (value < 0.0f) return 0;

  const char* suffix = trimmed + numberLength;
  while (IsBlankChar(*suffix)) ++suffix;
  if (*suffix == 'k' || *suffix == 'K') value *= 1024.0f;
  if (*suffix == 'm' || *suffix == 'M') value *= 1048576.0f;
  // 2^32 and more has no 32-bit byte count; wrapping around would give a
  // small, plausible and wrong volume size.
  if (!(value < 4294967296.0f)) return 0;
  uint32_t bytes = static_cast<uint32_t>(value);
  if (bytes < kMinimumVolumeBytes) return 0;
  return bytes;
}

}  // namespace cg
