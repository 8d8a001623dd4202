// The profile operations natively: our text engine, with WIN.INI in the
// Windows folder of the mapped C: drive.
#include "settings/profile_backend.h"
#include "settings/profile_engine.h"

namespace cg {

namespace {

const char kWinIni[] = "C:\\windows\\win.ini";

const char* Target(const char* file) { return IsBlankProfileName(file) ? kWinIni : file; }

}  // namespace

unsigned ProfileGetString(const char* section, const char* key, const char* def, char* out,
                          unsigned size, const char* file) {
  return EngineGetString(section, key, def, out, size, Target(file));
}

int ProfilePutString(const char* section, const char* key, const char* value, const char* file) {
  return EnginePutString(section, key, value, Target(file));
}

unsigned ProfileKeyList(const char* section, char* out, unsigned size, const char* file) {
  return EngineKeyList(section, out, size, Target(file));
}

unsigned ProfileSectionList(char* out, unsigned size, const char* file) {
  return EngineSectionList(out, size, Target(file));
}

void ProfileFlush(const char* file) { EngineFlush(Target(file)); }

}  // namespace cg
