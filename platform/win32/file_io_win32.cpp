// Lean file access on Windows: thin wrappers over the kernel's file handles.
#include <stdio.h>
#include <windows.h>

#include "platform/file_io.h"

namespace cg {

namespace {

// Opens, reads, writes, seeks and measures files through kernel handles, with no buffering of its
// own. The open functions all go through Open, which turns a null or empty path and a refused open
// alike into kNoFile, and the other public functions check for that value before they call the
// system. Reported positions and lengths are 32 bits wide, with 0xFFFFFFFF for failure and for
// results of 4 GB or more.
FileHandle Open(const char* path, DWORD access, DWORD share, DWORD disposition) {
  if (path == 0 || path[0] == 0) return kNoFile;
  HANDLE file = CreateFileA(path, access, share, 0, disposition, FILE_ATTRIBUTE_NORMAL, 0);
  if (file == INVALID_HANDLE_VALUE) return kNoFile;
  return (FileHandle)file;
}

// SetFilePointer with a high part, so offsets of 2 GB and more are not taken
// as negative distances. 0xFFFFFFFF on failure or beyond 4 GB.
uint32_t MovePointer(FileHandle file, uint32_t distance, DWORD method) {
  LONG high = 0;
  // 0xFFFFFFFF can also be a valid low half, so only the error code tells a failure apart. It is
  // cleared first because a successful call may leave an old code standing.
  SetLastError(NO_ERROR);
  DWORD low = SetFilePointer((HANDLE)file, (LONG)distance, &high, method);
  if (low == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR) return 0xFFFFFFFFu;
  if (high != 0) return 0xFFFFFFFFu;
  return low;
}

}  // namespace

FileHandle FileOpenRead(const char* path) {
  return Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
}

FileHandle FileOpenWrite(const char* path) {
  return Open(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
}

FileHandle FileOpenAlways(const char* path) {
  return Open(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_ALWAYS);
}

FileHandle FileCreate(const char* path) {
  // CREATE_ALWAYS empties an existing file, where FileOpenAlways keeps its contents.
  return Open(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
}

FileHandle FileCreateNew(const char* path) {
  // CREATE_NEW fails when the file exists, so the test and the creation are one step.
  return Open(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW);
}

// Returns the number of bytes read, which may be less than count and is 0 at the end of the file.
int32_t FileRead(FileHandle file, void* buffer, uint32_t count) {
  if (file == kNoFile) return -1;
  // The result must stay representable as a positive int32_t.
  if (count > 0x7FFFFFFFu) count = 0x7FFFFFFFu;
  DWORD done = 0;
  if (!ReadFile((HANDLE)file, buffer, count, &done, 0)) return -1;
  return (int32_t)done;
}

int FileWrite(FileHandle file, const void* buffer, uint32_t count) {
  if (file == kNoFile) return -1;
  const char* next = (const char*)buffer;
  while (count > 0) {
    DWORD done = 0;
    // Success with no bytes written counts as failure, since the loop could otherwise run for
    // ever.
    if (!WriteFile((HANDLE)file, next, count, &done, 0) || done == 0) return -1;
    next += done;
    count -= done;
  }
  return 0;
}

int FileSeek(FileHandle file, uint32_t offset) {
  if (file == kNoFile) return -1;
  LONG high = 0;
  SetLastError(NO_ERROR);
  DWORD low = SetFilePointer((HANDLE)file, (LONG)offset, &high, FILE_BEGIN);
  if (low == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR) return -1;
  return 0;
}

uint32_t FileSeekEnd(FileHandle file) {
  if (file == kNoFile) return 0xFFFFFFFFu;
  return MovePointer(file, 0, FILE_END);
}

uint32_t FileTell(FileHandle file) {
  if (file == kNoFile) return 0xFFFFFFFFu;
  return MovePointer(file, 0, FILE_CURRENT);
}

// Asks for the size directly, so the file position stays put, unlike with FileSeekEnd.
uint32_t FileLength(FileHandle file) {
  if (file == kNoFile) return 0xFFFFFFFFu;
  DWORD high = 0;
  SetLastError(NO_ERROR);
  DWORD low = GetFileSize((HANDLE)file, &high);
  if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return 0xFFFFFFFFu;
  if (high != 0) return 0xFFFFFFFFu;
  return low;
}

void FileClose(FileHandle file) {
  if (file != kNoFile) CloseHandle((HANDLE)file);
}

}  // namespace cg
