// File versions and exports on Windows, answered by the system.
#include <stdio.h>
#include <windows.h>

#include "platform/dll_search.h"
#include "platform/file_version.h"

namespace cg {

namespace {

typedef DWORD(WINAPI* InfoSizeFunction)(const char* path, DWORD* handle);
typedef BOOL(WINAPI* InfoFunction)(const char* path, DWORD handle, DWORD size, void* data);
typedef BOOL(WINAPI* QueryFunction)(const void* data, const char* item, void** value, UINT* length);

// version.dll is not among the system's known DLLs: imported, it would be
// taken from beside the program first. It comes from the system folder,
// loaded once and kept (a race of two first calls only loads it twice).
struct VersionFunctions {
  InfoSizeFunction infoSize;
  InfoFunction info;
  QueryFunction query;
};

int LoadVersionFunctions(VersionFunctions* functions) {
  static HMODULE library = 0;
  if (library == 0) library = static_cast<HMODULE>(LoadSystemLibrary("version.dll"));
  if (library == 0) return 0;
  functions->infoSize =
      reinterpret_cast<InfoSizeFunction>(GetProcAddress(library, "GetFileVersionInfoSizeA"));
  functions->info = reinterpret_cast<InfoFunction>(GetProcAddress(library, "GetFileVersionInfoA"));
  functions->query = reinterpret_cast<QueryFunction>(GetProcAddress(library, "VerQueryValueA"));
  return functions->infoSize && functions->info && functions->query;
}

}  // namespace

int FileVersion(const char* path, uint32_t* high, uint32_t* low) {
  *high = 0xFFFFFFFFu;
  *low = 0xFFFFFFFFu;
  if (path == 0 || path[0] == 0) return 0;
  VersionFunctions version;
  if (!LoadVersionFunctions(&version)) return 0;
  DWORD ignored = 0;
  DWORD size = version.infoSize(path, &ignored);
  if (size == 0) return 0;
  void* data = HeapAlloc(GetProcessHeap(), 0, size);
  if (data == 0) return 0;
  int found = 0;
  VS_FIXEDFILEINFO* fixed = 0;
  UINT length = 0;
  if (version.info(path, 0, size, data) && version.query(data, "\\", (void**)&fixed, &length) &&
      fixed != 0 && length >= sizeof(VS_FIXEDFILEINFO) && fixed->dwSignature == 0xFEEF04BDu) {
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
