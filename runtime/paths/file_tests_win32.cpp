/*
 * Both tests read a path's attributes through QuietAttributes and differ only in how they judge
 * the directory bit.
 */
#include "runtime/paths/file_tests.h"

#include <stdio.h>
#include <windows.h>

namespace cg {

namespace {

DWORD QuietAttributes(const char* path) {
  UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS);
  DWORD attributes = GetFileAttributesA(path);
  // The error mode belongs to the whole process, so the caller's own mode is put back.
  SetErrorMode(previous);
  return attributes;
}

}  // namespace

int FileExists(const char* path) {
  DWORD attributes = QuietAttributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

int FolderExists(const char* path) {
  if (path[0] == 0) return 0;
  DWORD attributes = QuietAttributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace cg
