/*
 * Splits a raw command line in two steps: SkipProgramName finds where the arguments begin, and
 * SelectRunMode matches their first two characters against a table and copies out what follows.
 */
#include "runtime/entry/command_line.h"
#include "platform/text_rules.h"

namespace cg {

namespace {

struct ModeSwitch {
  char first;
  char second;
  RunMode mode;
};

const ModeSwitch kModeSwitches[] = {
    {'-', 'I', kModeInstall},
    {'-', 'i', kModeDeferredRegistrations},
    {'~', 'i', kModeFinishAfterRestart},
    {'-', 'U', kModeUninstall},
    {'-', 'u', kModeUninstallCleanup},
};

// Compared as unsigned, so that bytes from 0x80 up in a path don't count as negative and end the
// program name early.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

const char* SkipProgramName(const char* commandLine) {
  const char* p = commandLine;
  if (*p == '"') {
    ++p;
    while (*p != 0 && *p != '"') ++p;
    if (*p == '"') ++p;
  } else {
    while (*p != 0 && !IsBlankOrControl(*p)) ++p;
  }
  while (*p != 0 && IsBlankOrControl(*p)) ++p;
  return p;
}

RunMode SelectRunMode(const char* arguments, char* argument, unsigned size) {
  if (size > 0) argument[0] = 0;
  if (arguments[0] == 0) return kModeBootstrap;
  for (const ModeSwitch& entry : kModeSwitches) {
    // For a lone "-" the second character read is the terminator, which matches no entry; "-IC:\a"
    // gives kModeInstall and "C:\a".
    if (arguments[0] == entry.first && arguments[1] == entry.second) {
      CopyBounded(argument, size, arguments + 2);
      return entry.mode;
    }
  }
  return kModeBootstrap;
}

}  // namespace cg
