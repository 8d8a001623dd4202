// Stands in for the browser and a document's associated program in the Info
// page's cases: writes the command line it was started with (after its own
// name, unquoted) to C:\cg_opened_by_shell.txt and ends.
#include <stdio.h>
#include <windows.h>

// A windowed program: started without a console, as a browser is.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const char* line = GetCommandLineA();
  // Past the program's own (possibly quoted) name.
  if (*line == '"') {
    for (++line; *line && *line != '"'; ++line) {
    }
    if (*line) ++line;
  } else {
    while (*line && *line != ' ') ++line;
  }
  while (*line == ' ') ++line;
  // The one argument, without the quotes it was given in.
  char argument[1024];
  lstrcpynA(argument, *line == '"' ? line + 1 : line, sizeof argument);
  int length = lstrlenA(argument);
  if (length && argument[length - 1] == '"') argument[length - 1] = '\0';
  FILE* out = fopen("C:\\cg_opened_by_shell.txt", "wb");
  if (!out) return 1;
  fputs(argument, out);
  return fclose(out) == 0 ? 0 : 1;
}
