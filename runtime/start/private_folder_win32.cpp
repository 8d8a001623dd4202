#include "runtime/start/private_folder.h"

#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "platform/temp_files.h"
#include "platform/text_rules.h"

namespace cg {

namespace {

// Held handles let others read and write (the profile functions open our
// files by name) but never delete or rename.
const DWORD kHeldShare = FILE_SHARE_READ | FILE_SHARE_WRITE;

HANDLE Keep(PrivateFolder* folder, HANDLE handle) {
  if (handle == INVALID_HANDLE_VALUE) return handle;
  if (folder->heldCount == kMaxPrivateEntries) {
    CloseHandle(handle);
    return INVALID_HANDLE_VALUE;
  }
  folder->held[folder->heldCount++] = handle;
  return handle;
}

// What stands at one of our names is what we made there: a folder, or a
// file with no second name, and no link of any kind.
int IsOwnEntry(HANDLE handle, DWORD folder) {
  BY_HANDLE_FILE_INFORMATION info;
  return GetFileInformationByHandle(handle, &info) &&
         !(info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == folder &&
         (folder || info.nNumberOfLinks == 1);
}

// Opens what is at path as itself (a link is not followed) and holds it
// when it is an entry of ours of that kind.
HANDLE HoldEntry(PrivateFolder* folder, const char* path, DWORD kind) {
  HANDLE handle = CreateFileA(path, GENERIC_READ, kHeldShare, NULL, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, NULL);
  if (handle != INVALID_HANDLE_VALUE && !IsOwnEntry(handle, kind)) {
    CloseHandle(handle);
    return INVALID_HANDLE_VALUE;
  }
  return Keep(folder, handle);
}

int Join(const PrivateFolder* folder, const char* name, char* path) {
  return folder->path[0] && JoinPath(folder->path, name, path, kTextSize);
}

}  // namespace

int CreatePrivateFolder(const char* tempFolder, PrivateFolder* folder) {
  folder->heldCount = 0;
  folder->path[0] = 0;
  // The system's service takes no longer folder (Wine's writes past the
  // name's buffer beyond it).
  if (TextBytes(tempFolder) > kTempNameFolderLimit) return 0;
  // A fresh name: the first number from the clock that nothing uses, so a
  // name taken in advance only costs a try.
  UINT unique = GetTickCount();
  for (UINT tries = 0; tries < 0x10000; ++tries, ++unique) {
    if ((unique & 0xFFFF) == 0) continue;  // 0 would have the system make a file
    if (!GetTempFileNameA(tempFolder, kPrivateFolderPrefix, unique & 0xFFFF, folder->path)) break;
    if (CreateDirectoryA(folder->path, NULL)) {
      if (HoldEntry(folder, folder->path, FILE_ATTRIBUTE_DIRECTORY) != INVALID_HANDLE_VALUE)
        return 1;
      // Replaced between its making and its opening: refused, not followed.
      break;
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  folder->path[0] = 0;
  return 0;
}

HANDLE CreatePrivateFile(PrivateFolder* folder, const char* name, DWORD access, DWORD share,
                         char* path) {
  if (!Join(folder, name, path)) return INVALID_HANDLE_VALUE;
  // A new file is no link and has no other name: nothing to check.
  return Keep(folder, CreateFileA(path, access, share & kHeldShare, NULL, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, NULL));
}

int CreatePrivateSubfolder(PrivateFolder* folder, const char* name, char* path) {
  return Join(folder, name, path) && CreateDirectoryA(path, NULL) &&
         HoldEntry(folder, path, FILE_ATTRIBUTE_DIRECTORY) != INVALID_HANDLE_VALUE;
}

HANDLE HoldPrivateFile(PrivateFolder* folder, const char* path) {
  return HoldEntry(folder, path, 0);
}

void ReleasePrivateFile(PrivateFolder* folder, HANDLE file) {
  for (int i = 0; i < folder->heldCount; ++i) {
    if (folder->held[i] != file) continue;
    CloseHandle(file);
    folder->held[i] = folder->held[--folder->heldCount];
    return;
  }
}

int IsInPrivateFolder(const PrivateFolder* folder, const char* path) {
  unsigned length = TextBytes(folder->path);
  char head[kTextSize];
  if (length == 0 || TextBytes(path) <= length || path[length] != '\\') return 0;
  CopyBoundedPart(head, sizeof head, path, length);
  return lstrcmpiA(head, folder->path) == 0;
}

void RemovePrivateFolder(PrivateFolder* folder) {
  // Files first: the folder's own hold is the first one made.
  while (folder->heldCount > 0) CloseHandle(folder->held[--folder->heldCount]);
  if (folder->path[0] && IsAbsolutePath(folder->path)) FolderDeleteTree(folder->path);
  folder->path[0] = 0;
}

}  // namespace cg
