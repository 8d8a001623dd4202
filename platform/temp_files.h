// The temporary folder and unique temporary files ("_cg1A2B.tmp").
#pragma once

namespace cg {

// The longest folder a temporary name is made in: the system's service
// takes no more (Wine's writes past its buffer beyond it).
constexpr unsigned kTempNameFolderLimit = 246;

// A unique name "<prefix><hex number>.tmp" in folder (the first three
// characters of prefix are used), created there as an empty file so that no
// other caller gets it. The full path goes to out; 1 or 0, also for a
// folder longer than kTempNameFolderLimit.
int TempFileName(const char* folder, const char* prefix, char* out, unsigned size);

// The temporary folder: the variables TEMP, then TMP, then the Windows
// folder. A candidate is used without trailing backslashes (a root keeps
// its own), only when it is not blank, and once it exists; a missing one is
// created with all its levels first. On posix, TEMP and TMP may also hold
// host paths ("/tmp/x"), and TMPDIR and /tmp follow the Windows folder.
int TempFolder(char* out, unsigned size);

// The Windows folder ("C:\\WINDOWS"). On posix, C:\\windows of the Wine
// prefix, when it exists.
int WindowsFolder(char* out, unsigned size);

}  // namespace cg
