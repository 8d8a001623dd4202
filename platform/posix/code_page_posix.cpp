/*
 * Converts text between code page 949 and UTF-8 through iconv, with both public functions passing
 * their direction to one helper.
 */
#include "platform/posix/code_page.h"

#include <errno.h>
#include <iconv.h>

namespace cg {
namespace posix {

namespace {

bool IsAscii(const std::string& text) {
  // The unsigned type matters: as signed char, bytes from 0x80 up would be negative and pass as
  // ASCII.
  for (unsigned char c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

bool Convert(const char* to, const char* from, const std::string& in, std::string* out) {
  // Clearing first leaves out empty on each failure, so in must not be the same string as *out.
  out->clear();
  // Plain ASCII is the same in both code pages and needs no converter.
  if (IsAscii(in)) {
    *out = in;
    return true;
  }
  iconv_t cd = iconv_open(to, from);
  if (cd == (iconv_t)-1) return false;
  std::string result(in.size() * 4 + 16, '\0');
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  char* outPtr = &result[0];
  size_t outLeft = result.size();
  size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  bool ok = rc != (size_t)-1 && inLeft == 0;
  // A call without input flushes any state the converter still holds.
  if (ok) ok = iconv(cd, nullptr, nullptr, &outPtr, &outLeft) != (size_t)-1;
  iconv_close(cd);
  if (!ok) return false;
  // Drops the unused tail: a 2-byte Korean syllable gets 24 bytes, fills 3 in UTF-8 and leaves 21.
  result.resize(result.size() - outLeft);
  *out = result;
  return true;
}

}  // namespace

bool Cp949ToUtf8(const std::string& in, std::string* out) {
  return Convert("UTF-8", "CP949", in, out);
}

bool Utf8ToCp949(const std::string& in, std::string* out) {
  return Convert("CP949", "UTF-8", in, out);
}

}  // namespace posix
}  // namespace cg
