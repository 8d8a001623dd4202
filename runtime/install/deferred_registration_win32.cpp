/*
 * Keeps numbered lists of paths in the end-install file: DeferRegistration adds one key per call,
 * and RunSection later counts up from 1 until a read yields nothing. No total is stored, so a gap
 * in the numbers would hide the paths after it.
 */
#include <stdio.h>
#include <windows.h>

#include "runtime/install/deferred_registration.h"
#include "runtime/install/registration.h"
#include "settings/profile.h"
#include "settings/record_limits.h"

namespace cg {

namespace {

typedef int (*Registration)(const char* path);

int RunSection(const char* section, Registration registration, const char* file,
               RegistrationFailed failed, void* context) {
  int failures = 0;
  for (int n = 1;; ++n) {
    char key[16];
    wsprintfA(key, "%d", n);
    char path[kTextSize];
    if (!ReadText(section, key, "", path, kTextSize, file)) break;
    if (!registration(path)) {
      // A failure is counted and reported, but the paths after it still get their turn.
      ++failures;
      if (failed) failed(path, context);
    }
  }
  return failures;
}

}  // namespace

int DeferRegistration(const char* section, const char* path, int* lastNumber,
                      const char* endInstallFile) {
  // Refused before the counter moves, so an empty path uses up no number.
  if (path == 0 || path[0] == 0) return 0;
  char key[16];
  // With *lastNumber at 2 the key is "3" and the caller's counter becomes 3; a counter starting at
  // 0 gives the "1" that RunSection reads first.
  wsprintfA(key, "%d", ++*lastNumber);
  WriteText(section, key, path, endInstallFile);
  FlushStore(endInstallFile);
  char stored[kTextSize];
  return ReadText(section, key, "", stored, kTextSize, endInstallFile) &&
         lstrcmpA(stored, path) == 0;
}

int RunDeferredRegistrations(const char* endInstallFile, RegistrationFailed failed, void* context) {
  return RunSection(kRegisterServerSection, RegisterServer, endInstallFile, failed, context) +
         RunSection(kRegisterTypeLibrarySection, RegisterTypeLibrary, endInstallFile, failed,
                    context);
}

}  // namespace cg
