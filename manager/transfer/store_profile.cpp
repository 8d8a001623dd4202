// The portable half of the stand-in profile operations: the rules on top of
// each backend's raw read and write.
#include "manager/transfer/store_profile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace cg {
namespace standin {

namespace {

bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }

}  // namespace

int ReadText(const char* section, const char* key, const char* def, char* out, unsigned size,
             const char* file) {
  // With no room for even a terminator, only presence is reported and out is left untouched.
  if (size == 0) return KeyExists(section, key, file);
  if (KeyExists(section, key, file)) {
    // A key that exists but cannot be read still counts as present, with empty text, so def is not
    // used for it.
    if (!ReadRawValue(section, key, out, size, file)) out[0] = '\0';
    return 1;
  }
  std::snprintf(out, size, "%s", def ? def : "");
  return 0;
}

long ReadInteger(const char* section, const char* key, long def, const char* file) {
  char text[260];
  if (!ReadText(section, key, nullptr, text, sizeof text, file)) return def;
  const char* p = text;
  while (IsBlankChar(*p)) ++p;
  const char* digits = p;
  if (*digits == '+' || *digits == '-') ++digits;
  // strtol returns 0 for text without a number, so this check is what lets def apply. "12abc"
  // gives 12, "abc" gives def.
  if (*digits < '0' || *digits > '9') return def;
  return std::strtol(p, nullptr, 10);
}

int ReadFlag(const char* section, const char* key, int def, const char* file) {
  // Any non-zero number becomes 1, and so does a non-zero def.
  return ReadInteger(section, key, def, file) != 0 ? 1 : 0;
}

void WriteText(const char* section, const char* key, const char* value, const char* file) {
  const char* begin = value;
  const char* end = value + std::strlen(value);
  while (begin < end && IsBlankChar(*begin)) ++begin;
  while (end > begin && IsBlankChar(end[-1])) --end;
  // Trimming serves this test and the quoted form; other values are passed on exactly as given.
  // The length check keeps a lone quote character from matching itself.
  if (end - begin >= 2 && (*begin == '"' || *begin == '\'') && end[-1] == *begin) {
    std::string quoted = "\"" + std::string(begin, end) + "\"";
    WriteRawValue(section, key, quoted.c_str(), file);
    return;
  }
  WriteRawValue(section, key, value, file);
}

void WriteInteger(const char* section, const char* key, long value, const char* file) {
  // Enough for the longest 64-bit value, 20 characters with its sign, plus the terminator.
  char text[24];
  std::snprintf(text, sizeof text, "%ld", value);
  WriteRawValue(section, key, text, file);
}

void WriteFlag(const char* section, const char* key, int value, const char* file) {
  WriteRawValue(section, key, value ? "1" : "0", file);
}

}  // namespace standin
}  // namespace cg
