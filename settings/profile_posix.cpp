// The profile operations natively: our text engine. As on Windows, WIN.INI
// and a bare file name (no folder at all) live in the Windows folder, here
// that of the mapped C: drive.
#include <string.h>

#include <string>

#include "settings/profile_backend.h"
#include "settings/profile_engine.h"

namespace cg {

namespace {

const char kWindowsFolder[] = "C:\\windows\\";

// The file the system would use for a profile file name.
std::string Target(const char* file) {
  if (IsBlankProfileName(file)) return std::string(kWindowsFolder) + "win.ini";
  if (strchr(file, '\\') == nullptr && strchr(file, '/') == nullptr) {
    return std::string(kWindowsFolder) + file;
  }
  return file;
}

}  // namespace

unsigned ProfileGetString(const char* section, const char* key, const char* def, char* out,
                          unsigned size, const char* file) {
  return EngineGetString(section, key, def, out, size, Target(file).c_str());
}

int ProfilePutString(const char* section, const char* key, const char* value, const char* file) {
  return EnginePutString(section, key, value, Target(file).c_str());
}

unsigned ProfileKeyList(const char* section, char* out, unsigned size, const char* file) {
  return EngineKeyList(section, out, size, Target(file).c_str());
}

unsigned ProfileSectionList(char* out, unsigned size, const char* file) {
  return EngineSectionList(out, size, Target(file).c_str());
}

void ProfileFlush(const char* file) { EngineFlush(Target(file).c_str()); }

}  // namespace cg
