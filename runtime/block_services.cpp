#include "runtime/block_services.h"

#include <stdio.h>
#include <stdlib.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <time.h>
#include <utime.h>
#include "platform/host_path.h"
#endif

#include "platform/file_io.h"

namespace cg {
namespace {

#ifdef _WIN32
// The block keeps local time; the file system wants UTC.
int SetLastWriteTime(const char* path, uint32_t dosDateTime) {
  FILETIME local, utc;
  if (!DosDateTimeToFileTime(static_cast<WORD>(dosDateTime >> 16),
                             static_cast<WORD>(dosDateTime & 0xFFFF), &local) ||
      !LocalFileTimeToFileTime(&local, &utc)) {
    return -1;
  }
  HANDLE file = CreateFileA(path, FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, 0, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, 0);
  if (file == INVALID_HANDLE_VALUE) return -1;
  BOOL ok = SetFileTime(file, 0, 0, &utc);
  CloseHandle(file);
  return ok ? 0 : -1;
}

ExtractFault CreateFault() {
  DWORD error = GetLastError();
  return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ? kExtractTargetInUse
                                                                          : kExtractCreateFailed;
}

void DeletePartial(const char* path) { DeleteFileA(path); }
#else
int SetLastWriteTime(const char* path, uint32_t dosDateTime) {
  char host[4096];
  if (!HostPathFromWindows(path, host, sizeof(host))) return -1;
  struct tm local = {};
  local.tm_year = static_cast<int>(80 + (dosDateTime >> 25));
  local.tm_mon = static_cast<int>((dosDateTime >> 21) & 15) - 1;
  local.tm_mday = static_cast<int>((dosDateTime >> 16) & 31);
  local.tm_hour = static_cast<int>((dosDateTime >> 11) & 31);
  local.tm_min = static_cast<int>((dosDateTime >> 5) & 63);
  local.tm_sec = static_cast<int>(dosDateTime & 31) * 2;
  local.tm_isdst = -1;
  if (DosDateTimeToLocalFileTime(dosDateTime) == 0) return -1;
  struct utimbuf times;
  times.actime = times.modtime = mktime(&local);
  return utime(host, &times) == 0 ? 0 : -1;
}

ExtractFault CreateFault() { return kExtractCreateFailed; }

void DeletePartial(const char* path) {
  char host[4096];
  if (HostPathFromWindows(path, host, sizeof(host))) remove(host);
}
#endif

int64_t Failed(ExtractFault* out, ExtractFault fault) {
  if (out) *out = fault;
  return -1;
}

}  // namespace

int64_t ExtractBlockToFile(PackageReader* reader, const char* target, void* buffer,
                           uint32_t bufferSize, ExtractProgress progress, void* context,
                           ExtractFault* fault) {
  if (fault) *fault = kExtractNoFault;
  if (!reader || !target || !buffer || bufferSize == 0) return Failed(fault, kExtractCorrupt);
  BlockInfo info;
  if (ReadBlockHeader(reader, &info) != 0) return Failed(fault, kExtractCorrupt);
  FileHandle file = FileCreate(target);
  if (file == kNoFile) return Failed(fault, CreateFault());
  if (OpenBlockData(reader) != 0) {
    FileClose(file);
    DeletePartial(target);
    return Failed(fault, kExtractCorrupt);
  }
  int64_t total = 0;
  for (;;) {
    int32_t got = ReadBlockData(reader, buffer, bufferSize);
    if (got < 0) {
      FileClose(file);
      DeletePartial(target);
      return Failed(fault, kExtractCorrupt);
    }
    if (got == 0) break;
    if (FileWrite(file, buffer, static_cast<uint32_t>(got)) != 0) {
      CloseBlockData(reader);
      FileClose(file);
      DeletePartial(target);
      return Failed(fault, kExtractWriteFailed);
    }
    total += got;
    if (progress) progress(static_cast<uint32_t>(got), context);
  }
  if (CloseBlockData(reader) != 0) {
    FileClose(file);
    DeletePartial(target);
    return Failed(fault, kExtractCorrupt);
  }
  FileClose(file);
  // Blocks not made from a file carry time 0; those keep the time of writing.
  if (info.dosDateTime != 0) SetLastWriteTime(target, info.dosDateTime);
  return total;
}

uint8_t* LoadBlockToMemory(PackageReader* reader, int asText, uint32_t* length) {
  BlockInfo info;
  if (ReadBlockHeader(reader, &info) != 0) return 0;
  uint32_t size = info.uncompressedSize;
  if (size > 0x7FFFFFFE) return 0;
  uint8_t* memory = static_cast<uint8_t*>(malloc(size + (asText ? 1 : 0) + (size == 0)));
  if (!memory) return 0;
  if (OpenBlockData(reader) != 0) {
    free(memory);
    return 0;
  }
  int32_t got = size > 0 ? ReadBlockData(reader, memory, size) : 0;
  if (CloseBlockData(reader) != 0 || got != static_cast<int32_t>(size)) {
    free(memory);
    return 0;
  }
  if (asText) memory[size] = 0;
  if (length) *length = size;
  return memory;
}

void FreeBlockMemory(void* memory) { free(memory); }

}  // namespace cg
