// Wallsetter: makes the picture named on the command line the desktop
// wallpaper, for good (written to the user's profile) and announced to every
// running program. The exit code is the system's answer.
#include <stdio.h>
#include <windows.h>

#include "platform/dll_search.h"
#include "wallset/picture_path.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  cg::LimitDllSearch();
  const char* path = cg::PicturePathFromCommandLine(GetCommandLineA());
  BOOL accepted = SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, const_cast<char*>(path),
                                        SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
  return accepted ? 0 : -1;
}
