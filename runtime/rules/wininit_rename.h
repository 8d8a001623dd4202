// Deleting files at the next restart on the Windows 9x family: WININIT.INI in
// the Windows folder, section [Rename], a line "NUL=short path" per file. A
// profile write can hold only one key named NUL, so each file is first
// written under the key "***" and that line's key is then overwritten with
// "NUL" in the file's text, in place; any number of NUL lines can stand there
// this way.
#pragma once

#include <stdint.h>

namespace cg {

constexpr char kRenameSection[] = "Rename";
constexpr char kPendingDeleteKey[] = "***";

// Finds, within the [Rename] section of text (size bytes, not necessarily
// terminated), the line "***=" followed by exactly shortPath and overwrites
// its three asterisks with "NUL". The length of the text does not change.
// Returns 1 when a line was rewritten, 0 when none matched (other sections
// and lines that only begin with the path are left alone).
int MarkPendingDeleteLine(char* text, uint32_t size, const char* shortPath);

}  // namespace cg
