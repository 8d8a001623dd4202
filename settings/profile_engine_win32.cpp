// The text engine's file access on Windows, where it serves the tests that
// compare the engine with the system: whole-file reads, and replacement
// through a temporary file in the same folder moved over the old one.
#include <stdio.h>
#include <windows.h>

#include "settings/profile_engine.h"

namespace cg {

ProfileLoad LoadProfileBytes(const char* file, std::string* bytes) {
  bytes->clear();
  if (file == nullptr) return ProfileLoad::kUnreadable;
  HANDLE handle = CreateFileA(file, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    DWORD error = GetLastError();
    // Only these two errors let EnginePutString start from empty text and create the file; after
    // another one, such as a sharing violation, it returns 0 and replaces nothing.
    return (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
               ? ProfileLoad::kMissing
               : ProfileLoad::kUnreadable;
  }
  char buffer[65536];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(handle, buffer, sizeof buffer, &got, nullptr)) {
      CloseHandle(handle);
      bytes->clear();
      return ProfileLoad::kUnreadable;
    }
    if (got == 0) break;
    bytes->append(buffer, got);
    // Checked after each block, so bytes passes the limit by at most one buffer, 65536 bytes,
    // before it is dropped.
    if (bytes->size() > kLargestProfileFile) {
      CloseHandle(handle);
      bytes->clear();
      return ProfileLoad::kUnreadable;
    }
  }
  CloseHandle(handle);
  return ProfileLoad::kLoaded;
}

int StoreProfileBytes(const char* file, const std::string& bytes) {
  if (file == nullptr) return 0;
  DWORD attributes = GetFileAttributesA(file);
  // A missing file has no attributes and passes, since it is to be created.
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
    return 0;
  }
  char full[MAX_PATH];
  char* namePart = nullptr;
  DWORD length = GetFullPathNameA(file, sizeof full, full, &namePart);
  if (length == 0 || length >= sizeof full || namePart == nullptr) return 0;
  std::string folder(full, namePart - full);
  char temporary[MAX_PATH];
  // The zero makes the system create an empty file under a unique name, so a later failure has to
  // delete it.
  if (!GetTempFileNameA(folder.c_str(), "_cg", 0, temporary)) return 0;
  HANDLE handle = CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  bool ok = handle != INVALID_HANDLE_VALUE;
  if (ok) {
    DWORD wrote = 0;
    ok = bytes.empty() ||
         (WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr) &&
          wrote == bytes.size());
    // The handle shares nothing, so it must be closed before the move; CloseHandle stands first to
    // run also after a failed write.
    ok = CloseHandle(handle) && ok;
  }
  if (ok) ok = MoveFileExA(temporary, full, MOVEFILE_REPLACE_EXISTING) != 0;
  if (!ok) DeleteFileA(temporary);
  return ok ? 1 : 0;
}

void SyncProfileFile(const char* file) {
  if (file == nullptr) return;
  // FlushFileBuffers needs write access, so a read-only file is passed over here.
  HANDLE handle = CreateFileA(file, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return;
  FlushFileBuffers(handle);
  CloseHandle(handle);
}

}  // namespace cg
