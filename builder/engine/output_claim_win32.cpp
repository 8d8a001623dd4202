// The claim is a byte-range lock far beyond any byte a package holds, on a
// handle that lets the writer open, write and rename the same file.
#include <windows.h>

#include "builder/engine/output_claim.h"

namespace cg {

namespace {

// Packages end below 4 GB; the locked byte lies beyond 2^63.
const DWORD kLockOffsetHigh = 0x7FFFFFFF;

}  // namespace

FileClaim::Result FileClaim::Take(const std::string& windowsPath) {
  Release();
  for (int attempt = 0; attempt < 8; ++attempt) {
    HANDLE file = CreateFileA(windowsPath.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, 0);
    if (file == INVALID_HANDLE_VALUE)
      return GetLastError() == ERROR_SHARING_VIOLATION ? Result::kBusy : Result::kFailed;
    OVERLAPPED place = {};
    place.OffsetHigh = kLockOffsetHigh;
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &place)) {
      DWORD error = GetLastError();
      CloseHandle(file);
      return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? Result::kBusy
                                                                        : Result::kFailed;
    }
    // The name must still lead to the locked file (another build may have
    // renamed its own into place meanwhile).
    BY_HANDLE_FILE_INFORMATION held, named;
    HANDLE check =
        CreateFileA(windowsPath.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, 0);
    bool same = check != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &held) &&
                GetFileInformationByHandle(check, &named) &&
                held.dwVolumeSerialNumber == named.dwVolumeSerialNumber &&
                held.nFileIndexHigh == named.nFileIndexHigh &&
                held.nFileIndexLow == named.nFileIndexLow;
    if (check != INVALID_HANDLE_VALUE) CloseHandle(check);
    if (same) {
      handle_ = reinterpret_cast<intptr_t>(file);
      return Result::kClaimed;
    }
    CloseHandle(file);
  }
  return Result::kFailed;
}

void FileClaim::Release() {
  if (handle_ == kNone) return;
  CloseHandle(reinterpret_cast<HANDLE>(handle_));
  handle_ = kNone;
}

}  // namespace cg
