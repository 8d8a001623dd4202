/*
 * Gathers the size, local write time and version of a file on disk, and brings a package block's
 * packed fields into the same form so that CompareNewFile can judge the two.
 */
#include <stdio.h>
#include <windows.h>

#include "platform/file_version.h"
#include "runtime/install/existing_file.h"

namespace cg {

namespace {

int HasWildCard(const char* path) {
  for (; *path; ++path)
    if (*path == '*' || *path == '?') return 1;
  return 0;
}

}  // namespace

int ReadExistingFile(const char* path, ExistingFile* file) {
  // FindFirstFileA would expand a wild card and describe some other file that happens to match.
  if (path == 0 || path[0] == 0 || HasWildCard(path)) return 0;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(path, &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  FindClose(search);
  file->size = found.nFileSizeLow;
  FILETIME local;
  SYSTEMTIME time;
  // Zeroed first, so that a failed time conversion leaves a stamp of zeros rather than stack
  // contents.
  ZeroMemory(&time, sizeof time);
  if (FileTimeToLocalFileTime(&found.ftLastWriteTime, &local)) FileTimeToSystemTime(&local, &time);
  file->lastWrite.year = time.wYear;
  file->lastWrite.month = time.wMonth;
  file->lastWrite.day = time.wDay;
  file->lastWrite.hour = time.wHour;
  file->lastWrite.minute = time.wMinute;
  file->lastWrite.second = time.wSecond;
  file->lastWrite.millisecond = time.wMilliseconds;
  FileVersion(path, &file->version.high, &file->version.low);
  return 1;
}

FileAge PackageFileAge(const BlockInfo& block, const ExistingFile& existing) {
  VersionPair version = {block.versionHigh, block.versionLow};
  // The upper 16 bits go first: 0x58214A00 is passed as 0x5821 and 0x4A00.
  LocalStamp time = StampFromDosDateTime(static_cast<uint16_t>(block.dosDateTime >> 16),
                                         static_cast<uint16_t>(block.dosDateTime & 0xFFFFu));
  return CompareNewFile(version, time, existing.version, existing.lastWrite);
}

}  // namespace cg
