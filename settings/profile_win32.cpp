// The profile operations on Windows: the system's private-profile functions,
// and its user-profile functions for WIN.INI. Lean: the setup runtime links
// this file.
#include <stdio.h>
#include <windows.h>

#include "platform/text_rules.h"
#include "settings/profile_backend.h"

namespace cg {

namespace {

// The ANSI profile functions leave the bytes behind a cut result untouched
// and may count a double-byte character that they did not copy whole, so
// every result buffer starts out zeroed.
void ZeroBytes(char* out, unsigned size) {
  for (unsigned i = 0; i < size; ++i) out[i] = 0;
}

// Length of the terminated text in out, a lone lead byte at its end dropped.
unsigned FinishText(char* out, unsigned size) {
  out[size - 1] = 0;
  unsigned i = 0;
  while (out[i]) {
    if (IsLeadByte949(out[i])) {
      if (out[i + 1] == 0) {
        out[i] = 0;
        break;
      }
      ++i;
    }
    ++i;
  }
  return i;
}

// Makes a name list end in two zero bytes within size and keeps the count
// at most size - 2, as a caller walking the list expects.
unsigned FinishList(char* out, unsigned size, unsigned count) {
  if (count > size - 2) count = size - 2;
  for (unsigned i = 0; i < count; ++i) {
    if (IsLeadByte949(out[i])) {
      if (i + 1 >= count || out[i + 1] == 0) {
        out[i] = 0;
      } else {
        ++i;
      }
    }
  }
  out[count] = 0;
  out[count + 1] = 0;
  return count;
}

// The system writes a read-only file when the process may (Wine run by a
// privileged user), where Windows itself never does; such a file is left
// as it is.
int IsReadOnlyFile(const char* file) {
  DWORD attributes = GetFileAttributesA(file);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

const char kWinIni[] = "win.ini";
// Values are read through a buffer of their own up to this size.
const unsigned kSlackSize = 1024;

}  // namespace

unsigned ProfileGetString(const char* section, const char* key, const char* def, char* out,
                          unsigned size, const char* file) {
  if (out == 0 || size == 0) return 0;
  // Wine drops the last character of a quoted value that just fills the
  // buffer; read one byte more than asked and cut here instead.
  char slack[kSlackSize + 1];
  int widened = size <= kSlackSize;
  char* target = widened ? slack : out;
  unsigned room = widened ? size + 1 : size;
  ZeroBytes(target, room);
  if (IsBlankProfileName(file)) {
    GetProfileStringA(section, key, def, target, room);
  } else {
    GetPrivateProfileStringA(section, key, def, target, room, file);
  }
  unsigned length = FinishText(target, room);
  if (!widened) return length;
  return CopyCut(out, size, slack);
}

int ProfilePutString(const char* section, const char* key, const char* value, const char* file) {
  if (IsBlankProfileName(file)) return WriteProfileStringA(section, key, value) != 0;
  if (IsReadOnlyFile(file)) return 0;
  return WritePrivateProfileStringA(section, key, value, file) != 0;
}

unsigned ProfileKeyList(const char* section, char* out, unsigned size, const char* file) {
  ZeroBytes(out, size);
  DWORD count = IsBlankProfileName(file)
                    ? GetProfileStringA(section, 0, "", out, size)
                    : GetPrivateProfileStringA(section, 0, "", out, size, file);
  return FinishList(out, size, count);
}

unsigned ProfileSectionList(char* out, unsigned size, const char* file) {
  ZeroBytes(out, size);
  DWORD count =
      GetPrivateProfileSectionNamesA(out, size, IsBlankProfileName(file) ? kWinIni : file);
  return FinishList(out, size, count);
}

void ProfileFlush(const char* file) {
  if (IsBlankProfileName(file)) {
    WriteProfileStringA(0, 0, 0);
  } else {
    WritePrivateProfileStringA(0, 0, 0, file);
  }
}

}  // namespace cg
