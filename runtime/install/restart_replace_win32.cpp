#include <stdio.h>
#include <windows.h>

#include "runtime/install/restart_replace.h"
#include "runtime/rules/wininit_rename.h"
#include "settings/profile.h"
#include "settings/record_limits.h"

namespace cg {

namespace {

// The short (8.3) form of an existing file's path; 0 when there is none or
// it does not fit: WININIT.INI is read before long names are known.
int ShortPath(const char* path, char* out, DWORD size) {
  if (path == 0 || path[0] == 0) return 0;
  DWORD length = GetShortPathNameA(path, out, size);
  return length != 0 && length < size;
}

// The whole file read into memory, terminated; null when it cannot be read
// or holds 1 MB or more (a WININIT.INI is a few lines).
char* ReadWholeFile(const char* path, DWORD* size) {
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, 0,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, 0);
  if (file == INVALID_HANDLE_VALUE) return 0;
  char* text = 0;
  DWORD length = GetFileSize(file, 0);
  if (length != INVALID_FILE_SIZE && length < 0x100000u) {
    text = static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, length + 1));
    DWORD done = 0;
    if (text != 0 && (!ReadFile(file, text, length, &done, 0) || done != length)) {
      HeapFree(GetProcessHeap(), 0, text);
      text = 0;
    }
    if (text != 0) text[length] = 0;
    *size = length;
  }
  CloseHandle(file);
  return text;
}

// Writes the bytes back over the file's start; the length never changes.
int OverwriteFile(const char* path, const char* text, DWORD size) {
  HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, 0, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, 0);
  if (file == INVALID_HANDLE_VALUE) return 0;
  DWORD done = 0;
  int ok = WriteFile(file, text, size, &done, 0) && done == size;
  CloseHandle(file);
  return ok;
}

}  // namespace

int IsNtFamily() {
  OSVERSIONINFOA version;
  version.dwOSVersionInfoSize = sizeof version;
  return GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

int HasAdministratorRights() {
  SC_HANDLE manager = OpenSCManagerA(0, 0, GENERIC_READ | GENERIC_WRITE | GENERIC_EXECUTE);
  if (manager == 0) return 0;
  CloseServiceHandle(manager);
  return 1;
}

int ReplaceAtRestartNt(const char* temporary, const char* destination) {
  if (temporary == 0 || temporary[0] == 0 || destination == 0 || destination[0] == 0) return 0;
  return MoveFileExA(temporary, destination,
                     MOVEFILE_DELAY_UNTIL_REBOOT | MOVEFILE_REPLACE_EXISTING) != 0;
}

int DeleteAtRestartNt(const char* path) {
  if (path == 0 || path[0] == 0) return 0;
  return MoveFileExA(path, 0, MOVEFILE_DELAY_UNTIL_REBOOT) != 0;
}

int ReplaceAtRestartWininit(const char* wininit, const char* temporary, const char* destination) {
  char shortDestination[kTextSize];
  char shortTemporary[kTextSize];
  if (!ShortPath(destination, shortDestination, kTextSize) ||
      !ShortPath(temporary, shortTemporary, kTextSize))
    return 0;
  WriteText(kRenameSection, shortDestination, shortTemporary, wininit);
  FlushStore(wininit);
  char stored[kTextSize];
  return ReadText(kRenameSection, shortDestination, "", stored, kTextSize, wininit) &&
         lstrcmpA(stored, shortTemporary) == 0;
}

int DeleteAtRestartWininit(const char* wininit, const char* path) {
  char shortName[kTextSize];
  if (!ShortPath(path, shortName, kTextSize)) return 0;
  // A profile write keeps one key of a name, so the line is written under a
  // placeholder key whose name is then changed to NUL in the file itself.
  WriteText(kRenameSection, kPendingDeleteKey, shortName, wininit);
  FlushStore(wininit);
  int marked = 0;
  DWORD size = 0;
  char* text = ReadWholeFile(wininit, &size);
  if (text != 0) {
    marked = MarkPendingDeleteLine(text, size, shortName) && OverwriteFile(wininit, text, size);
    HeapFree(GetProcessHeap(), 0, text);
  }
  // The system's cached copy must not write the placeholder back; whatever
  // placeholder is left (this one when marking failed) goes.
  FlushStore(wininit);
  DeleteKey(kRenameSection, kPendingDeleteKey, wininit);
  FlushStore(wininit);
  return marked;
}

}  // namespace cg
