// Source trees on Windows: the system's own listing, and a folder's volume
// and file index for telling when a junction leads back up its own path.
#include <windows.h>

#include "platform/file_io.h"
#include "platform/tree_listing.h"

namespace cg {

namespace {

// A name the system gave with '?' in it: the character has no form in the
// ANSI code page ('?' itself is no character of a Windows name).
bool HasCodePageForm(const char* name) {
  for (; *name != 0; ++name) {
    if (*name == '?') return false;
  }
  return true;
}

// Access 0 is enough to query the information, and only backup semantics let CreateFileA open a
// folder. The outputs are written only on success, so the caller's values survive a failure.
bool FolderIdentity(const std::string& path, uint64_t* device, uint64_t* index) {
  HANDLE handle =
      CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, 0);
  if (handle == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info;
  BOOL ok = GetFileInformationByHandle(handle, &info);
  CloseHandle(handle);
  if (!ok) return false;
  *device = info.dwVolumeSerialNumber;
  *index = ((uint64_t)info.nFileIndexHigh << 32) | info.nFileIndexLow;
  return true;
}

// Replaces whatever folder held. A false result can leave part of the entries in it, when the
// search breaks off midway.
bool List(const std::string& path, TreeFolder* folder) {
  folder->entries.clear();
  folder->windowsPath = path;
  folder->openPath = path;
  // Both stay 0 when FolderIdentity fails further down, so a pair of zeros means that the identity
  // is unknown.
  folder->device = folder->index = 0;
  std::string pattern = path;
  // "C:\src" becomes the prefix "C:\src\" and the pattern "C:\src\*.*", while "C:\" keeps its
  // single backslash.
  if (pattern.empty() || pattern.back() != '\\') pattern += '\\';
  std::string prefix = pattern;
  pattern += "*.*";
  UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(pattern.c_str(), &data);
  // Taken at once, because SetErrorMode and the attribute query below may both change it.
  DWORD error = GetLastError();
  SetErrorMode(oldMode);
  if (find == INVALID_HANDLE_VALUE) {
    // The root of an empty drive has not even "." to report.
    DWORD attributes = GetFileAttributesA(path.c_str());
    // Only "file not found" on an existing folder counts as an empty listing; any other failure is
    // reported to the caller.
    if (error != ERROR_FILE_NOT_FOUND || attributes == INVALID_FILE_ATTRIBUTES ||
        !(attributes & FILE_ATTRIBUTE_DIRECTORY))
      return false;
  } else {
    do {
      const char* name = data.cFileName;
      // In a do-while loop, continue goes to the condition, so FindNextFileA still advances past
      // the dot entry.
      if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
      TreeEntry entry;
      entry.name = name;
      entry.hasCodePageForm = HasCodePageForm(name);
      entry.kind = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? TreeEntryKind::kFolder
                                                                      : TreeEntryKind::kFile;
      // The high half counts units of 4 GB: high 1 and low 5 give 4294967301 bytes. Folders get 0.
      entry.size = entry.kind == TreeEntryKind::kFile
                       ? ((uint64_t)data.nFileSizeHigh << 32) | data.nFileSizeLow
                       : 0;
      entry.lastWriteTime = ((FileTime)data.ftLastWriteTime.dwHighDateTime << 32) |
                            data.ftLastWriteTime.dwLowDateTime;
      // Built on the prefix, so ListTreeSubfolder and OpenTreeFile can use the entry without its
      // parent.
      entry.openPath = prefix + name;
      folder->entries.push_back(entry);
    } while (FindNextFileA(find, &data));
    // FindNextFileA returns false both at the end and on a fault, and only the error code tells
    // them apart. It is read before FindClose can change it.
    error = GetLastError();
    FindClose(find);
    if (error != ERROR_NO_MORE_FILES) return false;
  }
  // The result is ignored on purpose: a folder whose identity can't be had is still listed.
  FolderIdentity(path, &folder->device, &folder->index);
  return true;
}

}  // namespace

bool ListTreeFolder(const std::string& windowsPath, TreeFolder* folder) {
  if (windowsPath.empty()) return false;
  return List(windowsPath, folder);
}

bool ListTreeSubfolder(const TreeFolder& parent, const TreeEntry& entry, TreeFolder* folder) {
  (void)parent;
  return List(entry.openPath, folder);
}

// Looks up a single path by its attributes, without a search. On failure, entry is left untouched.
bool FindTreeEntry(const std::string& windowsPath, TreeEntry* entry) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (windowsPath.empty() ||
      !GetFileAttributesExA(windowsPath.c_str(), GetFileExInfoStandard, &data))
    return false;
  // The colon counts as a separator too, so "C:a.c" gives "a.c" just as "C:\src\a.c" does. Without
  // either, the whole path is the name.
  size_t slash = windowsPath.find_last_of("\\:");
  entry->name = slash == std::string::npos ? windowsPath : windowsPath.substr(slash + 1);
  entry->hasCodePageForm = true;
  entry->kind = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? TreeEntryKind::kFolder
                                                                   : TreeEntryKind::kFile;
  entry->readable = true;
  entry->size = entry->kind == TreeEntryKind::kFile
                    ? ((uint64_t)data.nFileSizeHigh << 32) | data.nFileSizeLow
                    : 0;
  entry->lastWriteTime =
      ((FileTime)data.ftLastWriteTime.dwHighDateTime << 32) | data.ftLastWriteTime.dwLowDateTime;
  entry->openPath = windowsPath;
  return true;
}

FileHandle OpenTreeFile(const TreeEntry& entry) { return FileOpenRead(entry.openPath.c_str()); }

}  // namespace cg
