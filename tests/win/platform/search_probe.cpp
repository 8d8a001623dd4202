// search_probe (plain|limited) (name|path|its-folder) LIBRARY
//
// Loads LIBRARY after limiting the DLL search (or without), by name, by its
// full path, or by its full path for its own folder; exits with 10 when the
// library loaded and 20 when it did not. A process of its own per case: the
// limit holds for the rest of a process.
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include "platform/dll_search.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  if (strcmp(argv[1], "limited") == 0) cg::LimitDllSearch();
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  void* library = strcmp(argv[2], "its-folder") == 0 ? cg::LoadLibraryForItsFolder(argv[3])
                                                     : LoadLibraryA(argv[3]);
  return library ? 10 : 20;
}
