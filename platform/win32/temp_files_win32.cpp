// Temporary names and the candidates for the temporary folder on Windows.
#include <stdio.h>
#include <windows.h>

#include "platform/temp_candidates.h"
#include "platform/temp_files.h"

namespace cg {

namespace {

int CopyOut(const char* from, char* out, unsigned size) {
  unsigned n = (unsigned)lstrlenA(from);
  // The terminating zero needs room too: a name of 7 characters fits a size of 8 but not of 7.
  if (n + 1 > size) {
    out[0] = 0;
    return 0;
  }
  for (unsigned i = 0; i <= n; ++i) out[i] = from[i];
  return 1;
}

int Variable(const char* name, char* out, unsigned size) {
  DWORD n = GetEnvironmentVariableA(name, out, size);
  // On success the count leaves out the terminating zero; for a short buffer it is the size needed
  // with it. A 10-character value and a size of 10 give 11, so n >= size means it did not fit.
  if (n == 0 || n >= size) {
    out[0] = 0;
    return 0;
  }
  return 1;
}

}  // namespace

int TempFileName(const char* folder, const char* prefix, char* out, unsigned size) {
  if (out == 0 || size == 0) return 0;
  out[0] = 0;
  if (folder == 0 || folder[0] == 0 || prefix == 0 ||
      (unsigned)lstrlenA(folder) > kTempNameFolderLimit)
    return 0;
  char name[MAX_PATH];
  // The number 0 lets the system pick a free name and create an empty file under it, so success
  // leaves a file on disk.
  if (GetTempFileNameA(folder, prefix, 0, name) == 0) return 0;
  if (!CopyOut(name, out, size)) {
    DeleteFileA(name);  // the caller never learns the name, so it must go
    return 0;
  }
  return 1;
}

int WindowsFolder(char* out, unsigned size) {
  if (out == 0 || size == 0) return 0;
  UINT n = GetWindowsDirectoryA(out, size);
  if (n == 0 || n >= size) {
    out[0] = 0;
    return 0;
  }
  return 1;
}

// A result of 0 means this candidate is unusable and the next index may be tried; -1 means the
// list has ended.
int TempFolderCandidate(int index, char* out, unsigned size) {
  switch (index) {
    case 0:
      return Variable("TEMP", out, size);
    case 1:
      return Variable("TMP", out, size);
    case 2:
      return WindowsFolder(out, size);
    default:
      return -1;
  }
}

}  // namespace cg
