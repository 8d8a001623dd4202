// File versions and exports on Windows, answered by the system.
#include <stdio.h>
#include <windows.h>

#include "platform/file_version.h"

namespace cg {

int FileVersion(const char* path, uint32_t* high, uint32_t* low) {
  *high = 0xFFFFFFFFu;
  *low = 0xFFFFFFFFu;
  if (path == 0 || path[0] == 0) return 0;
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeA(path, &ignored);
  if (size == 0) return 0;
  void* data = HeapAlloc(GetProcessHeap(), 0, size);
  if (data == 0) return 0;
  int found = 0;
  VS_FIXEDFILEINFO* fixed = 0;
  UINT length = 0;
  if (GetFileVersionInfoA(path, 0, size, data) &&
      VerQueryValueA(data, (char*)"\\", (void**)&fixed, &length) && fixed != 0 &&
      length >= sizeof(VS_FIXEDFILEINFO) && fixed->dwSignature == 0xFEEF04BDu) {
    *high = fixed->dwFileVersionMS;
    *low = fixed->dwFileVersionLS;
    found = 1;
  }
  HeapFree(GetProcessHeap(), 0, data);
  return found;
}

int FileExportsName(const char* path, const char* name) {
  if (path == 0 || path[0] == 0 || name == 0 || name[0] == 0) return 0;
  UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  // Mapped without running its entry point or loading its imports: the
  // answer must not depend on whether the file could start here.
  HMODULE module = LoadLibraryExA(path, 0, DONT_RESOLVE_DLL_REFERENCES);
  SetErrorMode(oldMode);
  if (module == 0) return 0;
  int found = GetProcAddress(module, name) != 0;
  FreeLibrary(module);
  return found;
}

}  // namespace cg
