// Registrations that wait for the restart once a file is left to be
// replaced then: [RegisterServer] and [RegisterTypeLibrary] "1", "2", ... of
// the end-install information file, performed in that order after the
// restart.
#pragma once

namespace cg {

constexpr char kRegisterServerSection[] = "RegisterServer";
constexpr char kRegisterTypeLibrarySection[] = "RegisterTypeLibrary";

// Writes path under the next number of section (*lastNumber, the number of
// the last key written, is raised first). 1 when the key reads back.
int DeferRegistration(const char* section, const char* path, int* lastNumber,
                      const char* endInstallFile);

// Called for each file whose registration failed: its library or its entry
// is missing, or its type library cannot be registered.
typedef void (*RegistrationFailed)(const char* path, void* context);

// Performs every deferred registration, n = 1, 2, ... until a key is
// missing, servers first, then type libraries. Returns how many failed.
int RunDeferredRegistrations(const char* endInstallFile, RegistrationFailed failed, void* context);

}  // namespace cg
