// File times on Windows.
#include <stdio.h>
#include <windows.h>

#include "platform/file_time.h"
#include "platform/folder_list.h"

namespace cg {

namespace {

// Reads and sets last-write times and converts between UTC and local time. FileTime is one 64-bit
// number and FILETIME two 32-bit halves, so FromFiletime and ToFiletime translate around the
// system calls that use the latter. The public functions with a result return 1 or 0, and those
// with an output write it only on success.
FileTime FromFiletime(const FILETIME& time) {
  return ((FileTime)time.dwHighDateTime << 32) | time.dwLowDateTime;
}

FILETIME ToFiletime(FileTime time) {
  FILETIME result;
  result.dwLowDateTime = (DWORD)time;
  result.dwHighDateTime = (DWORD)(time >> 32);
  return result;
}

}  // namespace

int FileLastWriteTime(const char* path, FileTime* time) {
  // A search works for files and folders alike on both system families.
  FolderEntry entry;
  if (!FindEntry(path, &entry)) return 0;
  *time = entry.lastWriteTime;
  return 1;
}

int SetFileLastWriteTime(const char* path, FileTime time) {
  if (path == 0 || path[0] == 0) return 0;
  // Without FILE_FLAG_BACKUP_SEMANTICS the system refuses to open a folder, so for folders the
  // result is 0.
  HANDLE file = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, 0,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, 0);
  if (file == INVALID_HANDLE_VALUE) return 0;
  FILETIME value = ToFiletime(time);
  // The null pointers leave the creation and access times as they are.
  BOOL ok = SetFileTime(file, 0, 0, &value);
  CloseHandle(file);
  return ok != 0;
}

// The handle needs write access; one from FileOpenRead has no right to change times.
int SetOpenFileLastWriteTime(FileHandle file, FileTime time) {
  if (file == kNoFile) return 0;
  FILETIME value = ToFiletime(time);
  return SetFileTime((HANDLE)file, 0, 0, &value) != 0;
}

int FileTimeToLocal(FileTime utc, FileTime* local) {
  FILETIME in = ToFiletime(utc), out;
  // Applies the daylight saving state in force now, not the one at the given date.
  if (!FileTimeToLocalFileTime(&in, &out)) return 0;
  *local = FromFiletime(out);
  return 1;
}

int LocalToFileTime(FileTime local, FileTime* utc) {
  FILETIME in = ToFiletime(local), out;
  if (!LocalFileTimeToFileTime(&in, &out)) return 0;
  *utc = FromFiletime(out);
  return 1;
}

void LocalTimeNow(TimeParts* now) {
  SYSTEMTIME time;
  GetLocalTime(&time);
  now->year = time.wYear;
  now->month = time.wMonth;
  now->dayOfWeek = time.wDayOfWeek;
  now->day = time.wDay;
  now->hour = time.wHour;
  now->minute = time.wMinute;
  now->second = time.wSecond;
  now->milliseconds = time.wMilliseconds;
}

}  // namespace cg
