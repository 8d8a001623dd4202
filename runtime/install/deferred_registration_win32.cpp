#include <stdio.h>
#include <windows.h>

#include "runtime/install/deferred_registration.h"
#include "runtime/install/registration.h"
#include "settings/profile.h"

namespace cg {

namespace {

typedef int (*Registration)(const char* path);

int RunSection(const char* section, Registration registration, const char* file,
               RegistrationFailed failed, void* context) {
  int failures = 0;
  for (int n = 1;; ++n) {
    char key[16];
    wsprintfA(key, "%d", n);
    char path[MAX_PATH];
    if (!ReadText(section, key, "", path, MAX_PATH, file)) break;
    if (!registration(path)) {
      ++failures;
      if (failed) failed(path, context);
    }
  }
  return failures;
}

}  // namespace

int DeferRegistration(const char* section, const char* path, int* lastNumber,
                      const char* endInstallFile) {
  if (path == 0 || path[0] == 0) return 0;
  char key[16];
  wsprintfA(key, "%d", ++*lastNumber);
  WriteText(section, key, path, endInstallFile);
  FlushStore(endInstallFile);
  char stored[MAX_PATH];
  return ReadText(section, key, "", stored, MAX_PATH, endInstallFile) &&
         lstrcmpA(stored, path) == 0;
}

int RunDeferredRegistrations(const char* endInstallFile, RegistrationFailed failed, void* context) {
  return RunSection(kRegisterServerSection, RegisterServer, endInstallFile, failed, context) +
         RunSection(kRegisterTypeLibrarySection, RegisterTypeLibrary, endInstallFile, failed,
                    context);
}

}  // namespace cg
