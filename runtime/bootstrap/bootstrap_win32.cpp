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

// Copies the first kModuleSize bytes of source into target (compare not
// set), or tells whether target holds exactly those bytes (compare set); 1
// when every byte was read and written, or read and equal.
__attribute__((noinline)) int CopyModule(HANDLE source, HANDLE target, int compare) {
  const DWORD kPiece = kIoBufferSize;
  BYTE* buffer = static_cast<BYTE*>(HeapAlloc(GetProcessHeap(), 0, 2 * kPiece));
  if (buffer == NULL) return 0;
  BYTE* other = buffer + kPiece;
  int ok = SetFilePointer(source, 0, NULL, FILE_BEGIN) == 0;
  for (DWORD done = 0; ok && done < kModuleSize; done += kPiece) {
    DWORD read = 0;
    DWORD moved = 0;
    ok = ReadFile(source, buffer, kPiece, &read, NULL) && read == kPiece &&
         (compare ? ReadFile(target, other, kPiece, &moved, NULL)
                  : WriteFile(target, buffer, kPiece, &moved, NULL)) &&
         moved == kPiece;
    for (DWORD i = 0; compare && ok && i < kPiece; ++i) ok = buffer[i] == other[i];
  }
  // A copy must end where the image ends.
  if (compare && ok) ok = GetFileSize(target, NULL) == kModuleSize;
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
    // An earlier copy that runs, or is open, may serve this package as it is.
    if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) {
      CloseHandle(own);
      return Fail(kTextCantInitialize);
    }
  } else {
    int copied = CopyModule(own, copy, 0);
    CloseHandle(copy);
    if (!copied) {
      // A half-written copy would be started by the next setup file.
      DeleteFileA(copyPath);
      CloseHandle(own);
      return Fail(kTextCantInitialize);
    }
  }

  // Whatever stands at the copy's name now is started only when it holds
  // this image's own bytes: not another version, nor a file that someone
  // put there (a link is opened as itself and reads as no image). Held
  // open with no writing or deleting shared until it has started, so that
  // what was compared is what runs.
  HANDLE started = CreateFileA(copyPath, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                               FILE_FLAG_OPEN_REPARSE_POINT, NULL);
  int same = started != INVALID_HANDLE_VALUE && CopyModule(own, started, 1);
  CloseHandle(own);
  if (!same) {
    if (started != INVALID_HANDLE_VALUE) CloseHandle(started);
    return Fail(kTextCantInitialize);
  }

  char arguments[kTextSize + 2];
  CopyBounded(arguments, sizeof arguments, "-I");
  AppendBounded(arguments, sizeof arguments, ownPath);
  int run = RunProgram(copyPath, arguments, 0);
  CloseHandle(started);
  return run ? 0 : Fail(kTextCantInitialize);
}

}  // namespace cg
