/*
 * Builds a one-line description by appending pieces to a bounded buffer, where the first piece
 * that does not fit stops the rest. Version and date numbers go through AppendNumber, while
 * FormatGroupedNumber prepares the size in a buffer of its own.
 */
#include "runtime/rules/file_description.h"

#include "platform/text_rules.h"
#include "runtime/rules/decimal_text.h"

namespace cg {

namespace {

// Appends value as decimal; with twoDigits a single digit gets a leading zero.
int AppendNumber(char* out, unsigned size, uint32_t value, int twoDigits) {
  char digits[12];
  FormatUnsigned(value, digits, sizeof digits);
  if (twoDigits && value < 10 && !AppendBounded(out, size, "0")) return 0;
  return AppendBounded(out, size, digits);
}

}  // namespace

int FormatGroupedNumber(uint32_t value, char* out, unsigned size) {
  char digits[16];
  FormatUnsigned(value, digits, sizeof digits);
  unsigned n = TextBytes(digits);
  char grouped[24];
  unsigned used = 0;
  for (unsigned i = 0; i < n; ++i) {
    // A comma goes in wherever a multiple of three digits remains: 12345 has three left at i = 2
    // and gives "12,345". Testing i > 0 keeps 123456 from starting with one.
    if (i > 0 && (n - i) % 3 == 0) grouped[used++] = ',';
    grouped[used++] = digits[i];
  }
  grouped[used] = '\0';
  return CopyBounded(out, size, grouped);
}

int FormatFileDescription(const char* name, VersionPair version, const LocalStamp& time,
                          uint32_t fileSize, char* out, unsigned size) {
  if (size == 0) return 0;
  // The appends need terminated text to start from.
  out[0] = '\0';
  int ok = AppendBounded(out, size, name) && AppendBounded(out, size, "(");
  if (ok && version.high != kNoVersion && version.low != kNoVersion) {
    // Each word packs two 16-bit parts, the upper first: a high word of 0x00010002 gives "1.2.".
    const uint32_t parts[4] = {version.high >> 16, version.high & 0xFFFF, version.low >> 16,
                               version.low & 0xFFFF};
    for (int i = 0; i < 4 && ok; ++i) {
      ok = AppendNumber(out, size, parts[i], 0) && AppendBounded(out, size, i < 3 ? "." : "; ");
    }
  }
  char grouped[24];
  FormatGroupedNumber(fileSize, grouped, sizeof grouped);
  // ok leads the chain, so nothing is appended after an earlier cut. Only the minute is padded,
  // giving "9:05".
  ok = ok && AppendNumber(out, size, time.year, 0) && AppendBounded(out, size, "-") &&
       AppendNumber(out, size, time.month, 0) && AppendBounded(out, size, "-") &&
       AppendNumber(out, size, time.day, 0) && AppendBounded(out, size, "/") &&
       AppendNumber(out, size, time.hour, 0) && AppendBounded(out, size, ":") &&
       AppendNumber(out, size, time.minute, 1) && AppendBounded(out, size, "; ") &&
       AppendBounded(out, size, grouped) && AppendBounded(out, size, "Bytes)");
  return ok;
}

}  // namespace cg
