#include <stdio.h>
#include <windows.h>

#include "platform/dll_search.h"

namespace cg {

namespace {

typedef BOOL(WINAPI* SetDefaultDirectories)(DWORD flags);
typedef BOOL(WINAPI* SetDirectory)(const char* folder);

// Set once at start, on the first thread, before any other thread exists.
int searchLimited = 0;

FARPROC KernelFunction(const char* name) {
  return GetProcAddress(GetModuleHandleA("kernel32.dll"), name);
}

}  // namespace

void LimitDllSearch() {
  // The empty folder takes the working folder out of the search order.
  SetDirectory setDirectory = reinterpret_cast<SetDirectory>(KernelFunction("SetDllDirectoryA"));
  if (setDirectory) setDirectory("");
  SetDefaultDirectories setDefault =
      reinterpret_cast<SetDefaultDirectories>(KernelFunction("SetDefaultDllDirectories"));
  searchLimited = setDefault && setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

void* LoadSystemLibrary(const char* name) {
  char path[MAX_PATH];
  UINT length = GetSystemDirectoryA(path, MAX_PATH);
  UINT nameLength = static_cast<UINT>(lstrlenA(name));
  if (length == 0 || length + 1 + nameLength >= MAX_PATH) return 0;
  path[length] = '\\';
  lstrcpyA(path + length + 1, name);
  return LoadLibraryA(path);
}

void* LoadLibraryForItsFolder(const char* path) {
  // Without the limited search the old flag does the same: the library's
  // folder takes the place of the program's in the search for its imports.
  return LoadLibraryExA(path, NULL,
                        searchLimited
                            ? LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32
                            : LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace cg
