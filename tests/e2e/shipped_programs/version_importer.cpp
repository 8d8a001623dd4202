// The control of the planted-DLL cases: a console program that imports the
// version functions as a program without care would, and so starts with a
// version.dll that lies beside it.
#include <stdio.h>
#include <windows.h>

int main(int argc, char** argv) {
  DWORD ignored = 0;
  return GetFileVersionInfoSizeA(argv[0], &ignored) == 0 && argc > 5;
}
