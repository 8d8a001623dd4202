#include <stdio.h>
#include <windows.h>
#include <oleauto.h>

#include "runtime/install/registration.h"

#include "platform/dll_search.h"

namespace cg {

namespace {

typedef HRESULT(__stdcall* ServerEntry)();

// The wait cursor and the quiet error mode for the time of one registration.
struct QuietWait {
  HCURSOR oldCursor;
  UINT oldMode;
};

QuietWait BeginQuietWait() {
  QuietWait wait;
  wait.oldCursor = SetCursor(LoadCursorA(0, reinterpret_cast<LPCSTR>(IDC_WAIT)));
  wait.oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  return wait;
}

void EndQuietWait(const QuietWait& wait) {
  SetErrorMode(wait.oldMode);
  SetCursor(wait.oldCursor);
}

int CallServerEntry(const char* path, const char* entryName) {
  if (path == 0 || path[0] == 0) return 0;
  QuietWait wait = BeginQuietWait();
  int found = 0;
  // A server's own DLLs lie beside it; the search for them goes nowhere else
  // but the system folder.
  HMODULE library = static_cast<HMODULE>(LoadLibraryForItsFolder(path));
  if (library != 0) {
    ServerEntry entry = reinterpret_cast<ServerEntry>(GetProcAddress(library, entryName));
    if (entry != 0) {
      entry();
      found = 1;
    }
    FreeLibrary(library);
  }
  EndQuietWait(wait);
  return found;
}

// The path in UTF-16 (system ANSI code page); 0 when it does not fit.
int WidePath(const char* path, WCHAR* wide, int size) {
  if (path == 0 || path[0] == 0) return 0;
  return MultiByteToWideChar(CP_ACP, 0, path, -1, wide, size) != 0;
}

}  // namespace

int RegisterServer(const char* path) { return CallServerEntry(path, "DllRegisterServer"); }

int UnregisterServer(const char* path) { return CallServerEntry(path, "DllUnregisterServer"); }

int RegisterTypeLibrary(const char* path) {
  WCHAR widePath[MAX_PATH];
  if (!WidePath(path, widePath, MAX_PATH)) return 0;
  QuietWait wait = BeginQuietWait();
  int registered = 0;
  ITypeLib* library = 0;
  if (SUCCEEDED(LoadTypeLib(widePath, &library))) {
    BSTR helpFile = 0;
    WCHAR helpFolder[MAX_PATH];
    helpFolder[0] = 0;
    // The library's own documentation (index -1) names its help file.
    if (SUCCEEDED(library->GetDocumentation(-1, 0, 0, 0, &helpFile)) && helpFile != 0) {
      // The folder part, or none when the name has no folder or its folder
      // would not fit.
      int end = -1;
      for (int i = 0; helpFile[i] != 0; ++i)
        if (helpFile[i] == L'\\') end = i;
      if (end >= 0 && end < MAX_PATH) {
        for (int i = 0; i < end; ++i) helpFolder[i] = helpFile[i];
        helpFolder[end] = 0;
      }
      SysFreeString(helpFile);
    }
    registered = SUCCEEDED(RegisterTypeLib(library, widePath, helpFolder[0] ? helpFolder : 0));
    library->Release();
  }
  EndQuietWait(wait);
  return registered;
}

int UnregisterTypeLibrary(const char* path) {
  WCHAR widePath[MAX_PATH];
  if (!WidePath(path, widePath, MAX_PATH)) return 0;
  QuietWait wait = BeginQuietWait();
  int removed = 0;
  ITypeLib* library = 0;
  if (SUCCEEDED(LoadTypeLib(widePath, &library))) {
    TLIBATTR* attributes = 0;
    if (SUCCEEDED(library->GetLibAttr(&attributes)) && attributes != 0) {
      removed = SUCCEEDED(UnRegisterTypeLib(attributes->guid, attributes->wMajorVerNum,
                                            attributes->wMinorVerNum, attributes->lcid,
                                            attributes->syskind));
      library->ReleaseTLibAttr(attributes);
    }
    library->Release();
  }
  EndQuietWait(wait);
  return removed;
}

}  // namespace cg
