// A library without registration entries, for the missing-entry case.
#include <stdio.h>
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

extern "C" __declspec(dllexport) int __stdcall PlainLibraryAnswer() { return 42; }
