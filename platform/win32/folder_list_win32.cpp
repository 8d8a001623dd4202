// Folder listings on Windows, in the file system's own order.
#include <stdio.h>
#include <windows.h>

#include "platform/file_system.h"
#include "platform/folder_list.h"
#include "platform/path_rules.h"

namespace cg {

namespace {

// One heap block stands behind each FolderListing handle, from FolderListOpen until
// FolderListClose frees it. An invalid find is a legal state: it marks an open listing with no
// entries, so both the next and the close routine test for it.
struct Listing {
  HANDLE find;
  WIN32_FIND_DATAA data;
  int pending;  // data holds an entry not yet handed out
};

int IsDotEntry(const char* name) {
  return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

int HasWildcard(const char* path) {
  for (; *path != 0; ++path) {
    if (*path == '*' || *path == '?') return 1;
  }
  return 0;
}

void ToEntry(const WIN32_FIND_DATAA& data, FolderEntry* entry) {
  lstrcpynA(entry->name, data.cFileName, sizeof entry->name);
  entry->attributes = data.dwFileAttributes;
  entry->sizeLow = data.nFileSizeLow;
  entry->sizeHigh = data.nFileSizeHigh;
  // The cast comes before the shift, since shifting a 32-bit DWORD by 32 is undefined.
  entry->lastWriteTime =
      ((FileTime)data.ftLastWriteTime.dwHighDateTime << 32) | data.ftLastWriteTime.dwLowDateTime;
  entry->isFolder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

FolderListing FolderListOpen(const char* folder) {
  if (folder == 0 || folder[0] == 0) return kNoListing;
  char pattern[kPathSize];
  if (!JoinPath(folder, "*.*", pattern, sizeof pattern)) return kNoListing;
  Listing* listing = (Listing*)HeapAlloc(GetProcessHeap(), 0, sizeof(Listing));
  if (listing == 0) return kNoListing;
  // The error mode belongs to the whole process. It is changed only around the search, to keep the
  // system from showing a box for a drive without a disk.
  UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  listing->find = FindFirstFileA(pattern, &listing->data);
  // Read before SetErrorMode, which could replace the search's error code.
  DWORD error = GetLastError();
  SetErrorMode(oldMode);
  // FindFirstFileA already delivers an entry, which FolderListNext must hand out before it asks
  // for another.
  listing->pending = listing->find != INVALID_HANDLE_VALUE;
  // The root of an empty drive has not even "." to report.
  if (listing->find == INVALID_HANDLE_VALUE &&
      !(error == ERROR_FILE_NOT_FOUND && FolderExists(folder))) {
    HeapFree(GetProcessHeap(), 0, listing);
    return kNoListing;
  }
  return (FolderListing)listing;
}

int FolderListNext(FolderListing handle, FolderEntry* entry) {
  Listing* listing = (Listing*)handle;
  if (listing == 0 || listing->find == INVALID_HANDLE_VALUE) return 0;
  for (;;) {
    if (!listing->pending && !FindNextFileA(listing->find, &listing->data)) return 0;
    // Cleared before the dot test, so that a skipped entry leads on to FindNextFileA. With ".",
    // ".." and "a.txt", the first call passes over two entries and returns the third.
    listing->pending = 0;
    if (IsDotEntry(listing->data.cFileName)) continue;
    ToEntry(listing->data, entry);
    return 1;
  }
}

void FolderListClose(FolderListing handle) {
  Listing* listing = (Listing*)handle;
  if (listing == 0) return;
  if (listing->find != INVALID_HANDLE_VALUE) FindClose(listing->find);
  HeapFree(GetProcessHeap(), 0, listing);
}

int FindEntry(const char* path, FolderEntry* entry) {
  // FindFirstFileA would take a wildcard as a pattern and report whichever entry matched first.
  if (path == 0 || path[0] == 0 || HasWildcard(path)) return 0;
  WIN32_FIND_DATAA data;
  UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  HANDLE find = FindFirstFileA(path, &data);
  SetErrorMode(oldMode);
  if (find == INVALID_HANDLE_VALUE) return 0;
  FindClose(find);
  ToEntry(data, entry);
  return 1;
}

}  // namespace cg
