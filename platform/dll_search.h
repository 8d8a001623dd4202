// Where a program's DLLs come from. A DLL loaded by name alone is looked for
// in the program's own folder and in the working folder before the system
// folder; for a setup file that is whatever folder it was started from (a
// Downloads folder), where anybody may have left a DLL of a system name.
// Every program limits that search first thing, and loads the system DLLs
// that are not among the system's known DLLs by their full path.
#pragma once

namespace cg {

// Takes the working folder out of the DLL search and, where the system has
// it (Windows 8 on, Windows 7 with its loader update), limits the search of
// every later load by name to the system folder. Found at run time, so that
// older systems still run the program with the search they have.
void LimitDllSearch();

// Windows only:

// Loads name ("version.dll") from the system folder by its full path; null
// when it is not there.
void* LoadSystemLibrary(const char* name);

// Loads the library at path (a full path) so that the DLLs it imports are
// looked for in its own folder, then in the system folder. Null on failure.
void* LoadLibraryForItsFolder(const char* path);

}  // namespace cg
