// A self-registering server for the worker tests: its registration entry
// leaves a file "<its own path>.registered" beside it, so each test sees its
// own copy registered without state shared with tests running beside it.
// The entry reports failure on purpose: a failing entry still counts as
// registered.
#include <stdio.h>
#include <windows.h>

namespace {

HMODULE gModule = 0;

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) gModule = instance;
  return TRUE;
}

extern "C" __declspec(dllexport) HRESULT __stdcall DllRegisterServer() {
  char path[MAX_PATH + 16] = "";
  GetModuleFileNameA(gModule, path, MAX_PATH);
  lstrcatA(path, ".registered");
  HANDLE marker = CreateFileA(path, GENERIC_WRITE, 0, 0, CREATE_ALWAYS, 0, 0);
  if (marker != INVALID_HANDLE_VALUE) CloseHandle(marker);
  return E_FAIL;
}
