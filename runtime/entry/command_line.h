// How the runtime reads its command line: the first two characters after the
// program name select the role, the rest of the line is the argument.
#pragma once

namespace cg {

enum RunMode {
  kModeBootstrap,              // no switch: copy to the Windows folder and start the copy
  kModeInstall,                // "-I" package path
  kModeDeferredRegistrations,  // "-i" end-install information path, after a restart
  kModeFinishAfterRestart,     // "~i" end-install information path
  kModeUninstall,              // "-U" uninstall information path
  kModeUninstallCleanup,       // "-u" product title, after a restart that ended an uninstall
};

// The arguments of a full command line: past the program name (quoted, or up
// to the first blank or control character) and the blanks after it.
const char* SkipProgramName(const char* commandLine);

// Selects the mode from the first two characters of arguments, compared
// case-sensitively. The argument is the rest of the line as it stands (quotes
// kept, no blank skipped), cut to the buffer; empty for the bootstrap.
RunMode SelectRunMode(const char* arguments, char* argument, unsigned size);

}  // namespace cg
