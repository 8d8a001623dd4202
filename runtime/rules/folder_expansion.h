// The folder reserved words of a run with their values on this machine, and
// their expansion in paths, arguments and values of the package.
#pragma once

#include "platform/text_rules.h"
#include "runtime/rules/word_expansion.h"
#include "settings/record_limits.h"

namespace cg {

// Filled at the start of a run, the install folder and drive by the folder
// page. Every value is a folder without a trailing backslash except a drive
// root, whose backslash the expansion accounts for.
struct FolderValues {
  char winDrive[kTextSize];
  char winDir[kTextSize];
  char winSysDir[kTextSize];
  char programFiles[kTextSize];
  char commonFiles[kTextSize];
  char installDrive[kTextSize];
  char installDir[kTextSize];
  char installFileDrive[kTextSize];
  char installFileDir[kTextSize];
  char tempDir[kTextSize];
  char userTempDir[kTextSize];
  char installDate[kTextSize];  // "%04d-%02d-%02d"
  char deskTop[kTextSize];
  char startMenu[kTextSize];
  char programMenu[kTextSize];
  char startupMenu[kTextSize];
  char quickLaunch[kTextSize];
  char sendTo[kTextSize];
};

// Every word in text: the eleven path words, {WinIni} (removed: an empty INI
// file name means WIN.INI), {InstallDate}, the six shell folder words and
// last the brace escapes. foundPathWord tells whether one of the eleven path
// words occurred.
WordExpansion ExpandFolderWords(char* text, unsigned size, const FolderValues& values);

// Only the six shell folder words, for shortcut locations.
WordExpansion ExpandShellFolderWords(char* text, unsigned size, const FolderValues& values);

// The date as {InstallDate} gives it: "2026-12-22". 0 when out is too small
// or a field is out of range.
int FormatInstallDate(int year, int month, int day, char* out, unsigned size);

}  // namespace cg
