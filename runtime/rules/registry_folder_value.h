// The default install folder given in the registry folder form: a folder read
// from a registry value of the target machine, a sub path below it and a
// fallback folder. The system's part (the registry, the environment, the
// file system) is handed in, so the rule itself needs no system call.
#pragma once

#include "platform/text_rules.h"
#include "settings/record_limits.h"

namespace cg {

struct RegistryFolderHost {
  void* context;
  // Reads a string or expandable string value (unexpanded) under root code 0
  // to 3 into out; 0 when the key or the value is missing or of another type.
  int (*readString)(void* context, int rootCode, const char* subkey, const char* valueName,
                    char* out, unsigned size);
  // Expands environment variables ("%SystemDrive%"); 0 on failure.
  int (*expandEnvironment)(void* context, const char* text, char* out, unsigned size);
  int (*folderExists)(void* context, const char* path);
  int (*fileExists)(void* context, const char* path);
};

struct RegistryFolderResult {
  int parsed;        // zero when the text is no well-formed registry folder form
  int fromRegistry;  // the folder came from the registry, not the fallback
  char folder[kTextSize];
  // The sub path the folder page keeps below a folder the user browses to;
  // empty unless the folder came from the registry.
  char browseSuffix[kTextSize];
};

// The install folder the form names on this machine: the registry value's
// folder (or, when it names a file, that file's folder) joined with the sub
// path; the fallback when the value is missing, blank, names nothing that
// exists, or the joined folder would not fit.
RegistryFolderResult EvaluateRegistryFolder(const char* form, const RegistryFolderHost& host);

}  // namespace cg
