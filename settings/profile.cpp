// The profile operations over a backend (settings/profile_backend.h). Lean:
// fixed buffers, no library calls, so the setup runtime can link it.
#include "settings/profile.h"

#include "platform/text_rules.h"
#include "settings/profile_backend.h"
#include "settings/record_limits.h"

namespace cg {

namespace {

// A key is present when a read with a default does not give that default.
// A key may hold the first default itself, so a second, different default
// settles it.
const char kFirstSentinel[] = "$1234567890$";
const char kSecondSentinel[] = "$ABCDEFGHIJ$";
const unsigned kSentinelSize = 40;
// Room for a quoted value and its extra pair of quotes.
const unsigned kQuotedSize = 2048;

int SameText(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

// The 32-bit range keeps both builds alike (long is wider natively).
const long kLargest = 2147483647L;
const long kSmallest = -kLargest - 1;

// 1 with the leading signed decimal number of text (blanks skipped, too
// large values held at the ends of the range); 0 when there is none.
int LeadingNumber(const char* text, long* number) {
  while (IsBlankChar(*text)) ++text;
  int negative = 0;
  if (*text == '-' || *text == '+') negative = *text++ == '-';
  if (*text < '0' || *text > '9') return 0;
  long value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    int digit = *text - '0';
    if (negative) {
      value = value < (kSmallest + digit) / 10 ? kSmallest : value * 10 - digit;
    } else {
      value = value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
    }
  }
  *number = value;
  return 1;
}

}  // namespace

unsigned CopyCut(char* out, unsigned size, const char* text) {
  CopyBounded(out, size, text);
  return TextBytes(out);
}

int IsBlankProfileName(const char* file) {
  if (file == 0) return 1;
  while (IsBlankChar(*file)) ++file;
  return *file == 0;
}

int KeyExists(const char* section, const char* key, const char* file) {
  if (section == 0 || key == 0) return 0;
  char value[kSentinelSize];
  ProfileGetString(section, key, kFirstSentinel, value, sizeof value, file);
  if (!SameText(value, kFirstSentinel)) return 1;
  ProfileGetString(section, key, kSecondSentinel, value, sizeof value, file);
  return !SameText(value, kSecondSentinel);
}

int ReadText(const char* section, const char* key, const char* def, char* out, unsigned size,
             const char* file) {
  int exists = KeyExists(section, key, file);
  if (out == 0 || size == 0) return exists;
  if (exists) {
    ProfileGetString(section, key, "", out, size, file);
    return 1;
  }
  CopyCut(out, size, def ? def : "");
  return 0;
}

long ReadInteger(const char* section, const char* key, long def, const char* file) {
  char value[kTextSize];
  long number = 0;
  if (!ReadText(section, key, 0, value, sizeof value, file)) return def;
  return LeadingNumber(value, &number) ? number : def;
}

int ReadFlag(const char* section, const char* key, int def, const char* file) {
  return ReadInteger(section, key, def, file) != 0;
}

int WriteText(const char* section, const char* key, const char* value, const char* file) {
  if (section == 0 || key == 0) return 0;
  if (value == 0) value = "";
  const char* begin = value;
  while (IsBlankChar(*begin)) ++begin;
  unsigned length = 0;
  while (begin[length]) ++length;
  while (length > 0 && IsBlankChar(begin[length - 1])) --length;
  char quoted[kQuotedSize];
  // A value too long for the buffer is written as it stands.
  if (length >= 2 && (begin[0] == '"' || begin[0] == '\'') && begin[length - 1] == begin[0] &&
      length + 3 <= sizeof quoted) {
    quoted[0] = '"';
    for (unsigned i = 0; i < length; ++i) quoted[i + 1] = begin[i];
    quoted[length + 1] = '"';
    quoted[length + 2] = 0;
    value = quoted;
  }
  return ProfilePutString(section, key, value, file);
}

int WriteInteger(const char* section, const char* key, long value, const char* file) {
  char digits[24];
  char text[24];
  unsigned long magnitude =
      value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  unsigned count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  unsigned length = 0;
  if (value < 0) text[length++] = '-';
  while (count > 0) text[length++] = digits[--count];
  text[length] = 0;
  return WriteText(section, key, text, file);
}

int WriteFlag(const char* section, const char* key, int value, const char* file) {
  return WriteText(section, key, value ? "1" : "0", file);
}

int DeleteKey(const char* section, const char* key, const char* file) {
  if (section == 0 || key == 0) return 0;
  return ProfilePutString(section, key, 0, file);
}

int DeleteSection(const char* section, const char* file) {
  if (section == 0) return 0;
  return ProfilePutString(section, 0, 0, file);
}

void FlushStore(const char* file) { ProfileFlush(file); }

unsigned ReadKeyNames(const char* section, char* out, unsigned size, const char* file) {
  if (out == 0 || size == 0) return 0;
  out[0] = 0;
  if (size == 1) return 0;
  out[1] = 0;
  if (section == 0) return 0;
  return ProfileKeyList(section, out, size, file);
}

unsigned ReadSectionNames(char* out, unsigned size, const char* file) {
  if (out == 0 || size == 0) return 0;
  out[0] = 0;
  if (size == 1) return 0;
  out[1] = 0;
  return ProfileSectionList(out, size, file);
}

}  // namespace cg
