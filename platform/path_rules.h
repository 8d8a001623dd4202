// Windows path rules without any system call, shared by the builder, the
// runtime and the tools on both systems. Paths are code page 949 byte
// strings; its second bytes never equal '\\', ':' or '.', so those can be
// searched byte by byte.
//
// Every function that writes takes out and its size in bytes, always leaves
// out terminated, and returns 1, or 0 (out empty) when the result does not
// fit. out may be the same buffer as the first input; other inputs must not
// overlap it.
#pragma once

namespace cg {

// Paths and values in fixed buffers: at most 259 bytes and a terminator.
const unsigned kPathSize = 260;

// Blank: empty or only spaces and tabs.
int IsBlank(const char* text);

// Rule T: spaces and tabs removed at both ends.
int TrimBlanks(const char* text, char* out, unsigned size);
// Rule B: spaces, tabs and backslashes removed at both ends.
int TrimBlanksAndBackslashes(const char* text, char* out, unsigned size);
// Rule N, a folder: trimmed; a bare drive keeps one backslash ("C:" and
// "C:\\" give "C:\\"), "\\" and "\\\\" stay, any other folder loses one
// trailing backslash.
int NormaliseFolder(const char* text, char* out, unsigned size);

// Absolute: the second character is a colon, or the path begins with two
// backslashes (a network path).
int IsAbsolutePath(const char* path);
// A drive letter A to Z (either case) followed by a colon.
int HasDriveLetter(const char* path);
// Begins with two backslashes.
int IsNetworkPath(const char* path);
// A drive letter and a colon followed by nothing but backslashes.
int IsDriveRoot(const char* path);

// Folder, one backslash unless the folder already ends in one, and the name
// without its leading spaces, tabs and backslashes; a blank name gives the
// folder alone.
int JoinPath(const char* folder, const char* name, char* out, unsigned size);
// Appends a backslash when the path does not end in one (an empty path
// stays empty).
int AddBackslash(char* path, unsigned size);
// Removes trailing backslashes except the one of a root ("C:\\" or "\\").
void RemoveTrailingBackslashes(char* path);
// "C:" for a drive path, "\\\\server\\share" for a network path, else "".
int DrivePart(const char* path, char* out, unsigned size);
// Everything before the last backslash, a root kept whole ("C:\\", "\\");
// "" when there is no backslash.
int FolderPart(const char* path, char* out, unsigned size);
// The text after the last backslash (the whole path when there is none).
const char* FileNamePart(const char* path);
// The last "." and what follows when it comes after the last ":" and the
// last backslash; else the terminating empty string.
const char* ExtensionPart(const char* path);
// Replaces the extension (extension includes its dot, ".inf") when the path
// has one; a path without one is copied unchanged.
int ReplaceExtension(const char* path, const char* extension, char* out, unsigned size);
// Adds a double quote at the start and at the end where it is missing.
int QuoteText(const char* text, char* out, unsigned size);
// A drive letter and colon directly followed by a name get a backslash after
// the colon ("C:Dist" gives "C:\\Dist").
int FixDriveColon(const char* path, char* out, unsigned size);

// Compares after upper-casing the single-byte letters a to z (second bytes
// of double-byte characters are left alone): <0, 0 or >0. The order is the
// ordinal order of the upper-cased bytes, as NTFS sorts a folder.
int CompareNoCase(const char* a, const char* b);
// When path is folder itself or lies below it (whole components, case
// ignored), the part of path below folder without its leading backslash
// ("" for the folder itself); else a null pointer.
const char* PathBelowFolder(const char* path, const char* folder);

}  // namespace cg
