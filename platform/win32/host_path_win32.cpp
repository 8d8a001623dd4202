// On Windows a Windows path is already the host path; a path handed in on a
// command line is only made absolute.
#include <stdio.h>
#include <windows.h>

#include "platform/host_path.h"

namespace cg {

int HostPathFromWindows(const char* windowsPath, char* out, unsigned size) {
  if (out == 0 || size == 0) return 0;
  out[0] = 0;
  if (windowsPath == 0 || windowsPath[0] == 0) return 0;
  unsigned i = 0;
  for (; windowsPath[i] != 0; ++i) {
    if (i + 1 >= size) {
      out[0] = 0;
      return 0;
    }
    out[i] = windowsPath[i];
  }
  out[i] = 0;
  return 1;
}

int WindowsPathFromHost(const char* hostPath, char* out, unsigned size) {
  if (out == 0 || size == 0) return 0;
  out[0] = 0;
  if (hostPath == 0 || hostPath[0] == 0) return 0;
  char* namePart = 0;
  DWORD length = GetFullPathNameA(hostPath, size, out, &namePart);
  if (length == 0 || length >= size) {
    out[0] = 0;
    return 0;
  }
  return 1;
}

}  // namespace cg
