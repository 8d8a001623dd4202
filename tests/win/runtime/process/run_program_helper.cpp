// Started by the RunProgram tests: waits until the test lets it go (an event
// named in CG_HELPER_GO), then writes its command line and working folder to
// the file named in CG_HELPER_LOG, one per line.
#include <stdio.h>
#include <windows.h>

int main() {
  char go[MAX_PATH] = "";
  char log[MAX_PATH] = "";
  if (!GetEnvironmentVariableA("CG_HELPER_LOG", log, sizeof log)) return 2;
  if (GetEnvironmentVariableA("CG_HELPER_GO", go, sizeof go)) {
    HANDLE event = OpenEventA(SYNCHRONIZE, FALSE, go);
    if (event == nullptr || WaitForSingleObject(event, 20000) != WAIT_OBJECT_0) return 3;
    CloseHandle(event);
  }
  char folder[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof folder, folder);
  FILE* out = fopen(log, "wb");
  if (out == nullptr) return 4;
  fprintf(out, "%s\n%s\n", GetCommandLineA(), folder);
  fclose(out);
  return 0;
}
