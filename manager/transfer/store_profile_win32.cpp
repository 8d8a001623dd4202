// Stand-in profile backend on the system's private-profile functions.
#include <stdio.h>
#include <windows.h>

#include <cstring>

#include "manager/transfer/store_profile.h"

namespace cg {
namespace standin {

// The system cannot tell a missing key from one holding the default, so two
// different sentinels are tried: a key holding the first one still differs
// from the second.
int KeyExists(const char* section, const char* key, const char* file) {
  char value[40];
  GetPrivateProfileStringA(section, key, "$1234567890$", value, sizeof value, file);
  if (std::strcmp(value, "$1234567890$") != 0) return 1;
  GetPrivateProfileStringA(section, key, "$ABCDEFGHIJ$", value, sizeof value, file);
  return std::strcmp(value, "$ABCDEFGHIJ$") != 0 ? 1 : 0;
}

int ReadRawValue(const char* section, const char* key, char* out, unsigned size, const char* file) {
  GetPrivateProfileStringA(section, key, "", out, size, file);
  return 1;
}

void WriteRawValue(const char* section, const char* key, const char* value, const char* file) {
  WritePrivateProfileStringA(section, key, value, file);
}

void DeleteKey(const char* section, const char* key, const char* file) {
  WritePrivateProfileStringA(section, key, nullptr, file);
}

void DeleteSection(const char* section, const char* file) {
  WritePrivateProfileStringA(section, nullptr, nullptr, file);
}

void FlushStore(const char* file) { WritePrivateProfileStringA(nullptr, nullptr, nullptr, file); }

}  // namespace standin
}  // namespace cg
