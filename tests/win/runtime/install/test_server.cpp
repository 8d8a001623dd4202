// A small self-registering server for the registration tests. Each entry
// writes its own name under HKCU\Software\CargomakerTest\Server with the
// DLL's path, so the test sees which entry ran and for which file. The
// registration entry reports failure on purpose: a failing entry still
// counts as registered.
#include <stdio.h>
#include <windows.h>

namespace {

HMODULE gModule = 0;

void Record(const char* entry) {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(gModule, path, sizeof path);
  HKEY key = 0;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\CargomakerTest\\Server", 0, 0, 0, KEY_SET_VALUE,
                      0, &key, 0) != ERROR_SUCCESS)
    return;
  RegSetValueExA(key, entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(path),
                 static_cast<DWORD>(lstrlenA(path) + 1));
  RegCloseKey(key);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) gModule = instance;
  return TRUE;
}

extern "C" __declspec(dllexport) HRESULT __stdcall DllRegisterServer() {
  Record("DllRegisterServer");
  return E_FAIL;
}

extern "C" __declspec(dllexport) HRESULT __stdcall DllUnregisterServer() {
  Record("DllUnregisterServer");
  return S_OK;
}
