// The hand-over between a program that holds a window still and the
// take_screenshots.sh script that takes its picture: the window's screen
// rectangle is written to C:\cg_shot_ready<step> as "WxH+X+Y", and the
// script answers with C:\cg_shot_done<step> once the picture is taken.
#pragma once

#include <stdio.h>
#include <windows.h>

namespace cg::test {

// False when the file cannot be written or no answer came in two minutes.
inline bool HoldForScreenshot(HWND window, int step) {
  RECT rect;
  GetWindowRect(window, &rect);
  char ready[64], done[64];
  snprintf(ready, sizeof ready, "C:\\cg_shot_ready%d", step);
  snprintf(done, sizeof done, "C:\\cg_shot_done%d", step);
  FILE* file = fopen(ready, "w");
  if (!file) return false;
  fprintf(file, "%ldx%ld+%ld+%ld\n", rect.right - rect.left, rect.bottom - rect.top, rect.left,
          rect.top);
  fclose(file);
  for (int i = 0; i < 1200; ++i) {
    if (GetFileAttributesA(done) != INVALID_FILE_ATTRIBUTES) {
      DeleteFileA(done);
      DeleteFileA(ready);
      return true;
    }
    Sleep(100);
  }
  return false;
}

}  // namespace cg::test
