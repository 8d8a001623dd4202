// Plays the package's installer tool: writes its command line and whether
// the wizard page of the test (its window class below) was visible while it
// ran into the file named by its first argument.
#include <stdio.h>
#include <windows.h>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  HWND page = FindWindowA("CgSystemChangesPage", NULL);
  FILE* out = fopen(argv[1], "wb");
  if (out == NULL) return 3;
  fprintf(out, "%s\n%d\n", GetCommandLineA(), page ? (IsWindowVisible(page) ? 1 : 0) : -1);
  fclose(out);
  return 0;
}
