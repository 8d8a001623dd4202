// A "version.dll" as an attacker would leave it in a Downloads folder: once
// loaded into a process it leaves "<its own path>.loaded" beside itself. It
// exports the functions programs import from the system's version.dll, so
// that a program importing them would start with it.
#include <stdio.h>
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  char path[MAX_PATH + 16] = "";
  GetModuleFileNameA(instance, path, MAX_PATH);
  lstrcatA(path, ".loaded");
  HANDLE marker = CreateFileA(path, GENERIC_WRITE, 0, 0, CREATE_ALWAYS, 0, 0);
  if (marker != INVALID_HANDLE_VALUE) CloseHandle(marker);
  return TRUE;
}

extern "C" __declspec(dllexport) DWORD WINAPI GetFileVersionInfoSizeA(const char*, DWORD*) {
  return 0;
}
extern "C" __declspec(dllexport) BOOL WINAPI GetFileVersionInfoA(const char*, DWORD, DWORD, void*) {
  return FALSE;
}
extern "C" __declspec(dllexport) BOOL WINAPI
    VerQueryValueA(const void*, const char*, void**, UINT*) {
  return FALSE;
}
extern "C" __declspec(dllexport) DWORD WINAPI GetFileVersionInfoSizeW(const wchar_t*, DWORD*) {
  return 0;
}
extern "C" __declspec(dllexport) BOOL WINAPI
    GetFileVersionInfoW(const wchar_t*, DWORD, DWORD, void*) {
  return FALSE;
}
extern "C" __declspec(dllexport) BOOL WINAPI
    VerQueryValueW(const void*, const wchar_t*, void**, UINT*) {
  return FALSE;
}
