// The end-install information that an installation waiting for a restart
// leaves for its RunOnce entry, and how the entry's two runs ("-i", then
// "~i") find it again. Whatever that file names is registered and started
// after the restart, so it lives where only an administrator can write when
// the installation runs elevated (a folder of ours under the Windows
// folder), and the entry carries a hash of the file's content: a file that
// is not the one written is refused before anything is done with it.
#pragma once

#include <stdio.h>
#include <windows.h>

namespace cg {

// The folder under the Windows folder.
inline constexpr char kAfterRestartFolderName[] = "CGinst27";

// The entry's argument after "-i" or "~i": the file's SHA-256 as this many
// lower-case hexadecimal digits, one blank, the file's path.
const unsigned kContentHashDigits = 64;

// A new, empty file "_cg1A2B.tmp" in the after-restart folder, which is made
// when missing (one that is a link is refused); its path to path
// (kTextSize bytes). 1 or 0.
int MakeAfterRestartFile(char* path);

// Copies the file source into a new file of the after-restart folder (its
// path to copyPath) and forms the entry's argument for it (kTextSize bytes).
// 1, or 0 with no copy left (copyPath empty).
int CopyForAfterRestart(const char* source, char* copyPath, char* argument);

enum class AfterRestartInfo {
  kFound,    // the file the entry names, as it was written
  kMissing,  // nothing at the path the entry names
  kRefused,  // another file, a link, or an argument of no such form
};

// Finds the file an entry's argument names. kFound: its path is in path
// (kTextSize bytes) and *held holds it open, shared for reading only, until
// the caller closes it, so that what was checked is what is read.
AfterRestartInfo OpenAfterRestartInfo(const char* argument, char* path, HANDLE* held);

}  // namespace cg
