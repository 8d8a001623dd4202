#include "runtime/bootstrap/bootstrap.h"

#include <stdio.h>
#include <windows.h>

#include "container/format.h"
#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "platform/text_rules.h"
#include "runtime/process/run_program.h"
#include "runtime/texts/english_messages.h"
#include "runtime/ui/message_box.h"
#include "settings/record_limits.h"

namespace cg {

namespace {

const int kExitFailed = -1;

static_assert(kModuleSize % kIoBufferSize == 0, "the module is copied in whole pieces");

int Fail(const char* text) {
  ShowMessage(NULL, text, MB_OK | MB_ICONSTOP);
  return kExitFailed;
}

// Copies the first kModuleSize bytes of source into target; 1 when every byte
// was read and written.
int CopyModule(HANDLE source, HANDLE target) {
  const DWORD kPiece = kIoBufferSize;
  BYTE* buffer = static_cast<BYTE*>(HeapAlloc(GetProcessHeap(), 0, kPiece));
  if (buffer == NULL) return 0;
  int ok = SetFilePointer(source, 0, NULL, FILE_BEGIN) == 0;
  for (DWORD done = 0; ok && done < kModuleSize; done += kPiece) {
    DWORD read = 0;
    DWORD written = 0;
    ok = ReadFile(source, buffer, kPiece, &read, NULL) && read == kPiece &&
         WriteFile(target, buffer, kPiece, &written, NULL) && written == kPiece;
  }
  HeapFree(GetProcessHeap(), 0, buffer);
  return ok;
}

}  // namespace

int RunBootstrap(const char* ownPath) {
  HANDLE own = CreateFileA(ownPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
  if (own == INVALID_HANDLE_VALUE) return Fail(kTextCantInitialize);
  DWORD sizeHigh = 0;
  DWORD size = GetFileSize(own, &sizeHigh);
  if (size == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) {
    CloseHandle(own);
    return Fail(kTextCantInitialize);
  }
  if (sizeHigh == 0 && size == kModuleSize) {
    CloseHandle(own);
    ShowMessage(NULL, kTextModuleUsage, MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  if (sizeHigh == 0 && size < kModuleSize) {
    CloseHandle(own);
    return Fail(kTextPackageTruncated);
  }

  char windowsFolder[kTextSize];
  UINT folderLength = GetWindowsDirectoryA(windowsFolder, sizeof windowsFolder);
  if (folderLength == 0 || folderLength >= sizeof windowsFolder) {
    CloseHandle(own);
    return Fail(kTextCantInitialize);
  }
  char copyPath[kTextSize];
  if (!JoinPath(windowsFolder, kRuntimeCopyName, copyPath, sizeof copyPath)) {
    CloseHandle(own);
    return Fail(kTextCantInitialize);
  }

  HANDLE copy = CreateFileA(copyPath, GENERIC_WRITE, FILE_SHARE_READ, NULL, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, NULL);
  if (copy == INVALID_HANDLE_VALUE) {
    DWORD error = GetLastError();
    // An earlier copy that runs, or is open, serves this package as it is.
    if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) {
      CloseHandle(own);
      return Fail(kTextCantInitialize);
    }
  } else {
    int copied = CopyModule(own, copy);
    CloseHandle(copy);
    if (!copied) {
      // A half-written copy would be started by the next setup file.
      DeleteFileA(copyPath);
      CloseHandle(own);
      return Fail(kTextCantInitialize);
    }
  }
  CloseHandle(own);

  // Only the copy in the Windows folder may be started: when creating it was
  // refused and no copy is there, the program search would find a file of
  // that name wherever it lies first, such as beside the setup file.
  if (!FileExists(copyPath)) return Fail(kTextCantInitialize);

  char arguments[kTextSize + 2];
  CopyBounded(arguments, sizeof arguments, "-I");
  AppendBounded(arguments, sizeof arguments, ownPath);
  if (!RunProgram(copyPath, arguments, 0)) return Fail(kTextCantInitialize);
  return 0;
}

}  // namespace cg
