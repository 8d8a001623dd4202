// File and folder operations on Windows.
#include <stdio.h>
#include <windows.h>

#include "platform/file_system.h"

namespace cg {

namespace {

// Attributes without the system's "insert a disk" box for empty drives.
DWORD QuietAttributes(const char* path) {
  UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  DWORD attributes = GetFileAttributesA(path);
  SetErrorMode(oldMode);
  return attributes;
}

}  // namespace

int FileExists(const char* path) {
  if (path == 0 || path[0] == 0) return 0;
  DWORD attributes = QuietAttributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

int FolderExists(const char* path) {
  if (path == 0 || path[0] == 0) return 0;
  DWORD attributes = QuietAttributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

int FolderCreate(const char* path) {
  if (path == 0 || path[0] == 0) return 0;
  return CreateDirectoryA(path, 0) != 0;
}

int FileDelete(const char* path) {
  if (path == 0 || path[0] == 0) return 0;
  return DeleteFileA(path) != 0;
}

int FolderDelete(const char* path) {
  if (path == 0 || path[0] == 0) return 0;
  return RemoveDirectoryA(path) != 0;
}

int FileMove(const char* from, const char* to, int replace) {
  if (from == 0 || to == 0 || from[0] == 0 || to[0] == 0) return 0;
  DWORD flags = MOVEFILE_COPY_ALLOWED | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
  if (MoveFileExA(from, to, flags)) return 1;
  if (GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return 0;
  // The 9x family has no MoveFileEx; MoveFile moves across drives too but
  // never replaces, so a replacing move copies first.
  if (!replace) return MoveFileA(from, to) != 0;
  if (!CopyFileA(from, to, FALSE)) return 0;
  DeleteFileA(from);
  return 1;
}

}  // namespace cg
