// The registry folder form of the default install folder: a folder read from
// a registry value on the target machine, with a sub path below it and a
// fallback folder for when the value cannot be read:
//   {Reg:root,subkey,value name}sub path;fallback
// The project holds the root as HKCR, HKCU, HKLM or HKU; the install
// information file holds it as the number 0 to 3. Lean: the runtime parses
// the same form.
#pragma once

#include "settings/record_limits.h"

namespace cg {

// Every part has the room of a text: at most 259 characters.
struct RegistryFolder {
  char root[kTextSize];
  char subkey[kTextSize];
  char valueName[kTextSize];
  char subPath[kTextSize];
  char fallback[kTextSize];
};

// Nonzero when text, after leading blanks, is "{", optional blanks, "Reg"
// (case counts), optional blanks and ":". Such a text is never an ordinary
// folder, even when the rest does not parse.
int IsRegistryFolderForm(const char* text);

// Splits a registry folder form into its five parts; blanks around the
// parts are removed, and backslashes at both ends of the subkey and the sub
// path. Zero when a separator is missing; the parts found before it are
// kept and the others are empty. A part longer than 259 characters is cut.
int ParseRegistryFolder(const char* text, RegistryFolder* parts);

// 0 HKCR, 1 HKCU, 2 HKLM, 3 HKU (any letter case); -1 for any other root.
int RegistryRootCode(const char* root);
// The short root names by code; kRegistryRootLongNames are the long names
// the registry folder editor and the registry page show.
extern const char* const kRegistryRootNames[4];
extern const char* const kRegistryRootLongNames[4];

// Writes parts back as "{Reg:root,subkey,value name}\sub path; fallback" (the
// backslash only when the sub path is not blank). Zero when out (size
// bytes) is too small; out is always terminated.
int FormatRegistryFolder(const RegistryFolder& parts, char* out, unsigned size);
// The same with the root as its number (0 to 3), the form of the install
// information file; zero for any other code.
int FormatRegistryFolderWithRootCode(const RegistryFolder& parts, int rootCode, char* out,
                                     unsigned size);

}  // namespace cg
