// Creating and removing whole folder paths on top of the one-level
// primitives of each system.
#include "platform/file_system.h"
#include "platform/folder_list.h"
#include "platform/path_rules.h"

namespace cg {

namespace {

unsigned Length(const char* text) {
  unsigned n = 0;
  while (text[n] != 0) ++n;
  return n;
}

// Bytes of the root that is never created: "C:\\" (or "C:"), the server and
// share of "\\\\server\\share\\", a leading backslash.
unsigned RootLength(const char* path) {
  if (HasDriveLetter(path)) return path[2] == '\\' ? 3 : 2;
  if (IsNetworkPath(path)) {
    unsigned n = 2;
    while (path[n] != 0 && path[n] != '\\') ++n;
    if (path[n] == '\\') ++n;
    while (path[n] != 0 && path[n] != '\\') ++n;
    return path[n] == '\\' ? n + 1 : n;
  }
  return path[0] == '\\' ? 1 : 0;
}

}  // namespace

int CreateFolders(const char* path, FolderCreated onCreated, void* context) {
  if (path == 0 || path[0] == 0) return 0;
  unsigned n = Length(path);
  if (n >= kPathSize) return 0;
  char level[kPathSize];
  for (unsigned i = 0; i <= n; ++i) level[i] = path[i];
  unsigned root = RootLength(level);
  for (unsigned i = root; i <= n; ++i) {
    if (level[i] != '\\' && level[i] != 0) continue;
    if (i == root || level[i - 1] == '\\') continue;  // nothing new at this level
    char kept = level[i];
    level[i] = 0;
    if (!FolderExists(level)) {
      // Another program may make the folder at the same moment.
      if (!FolderCreate(level)) {
        if (!FolderExists(level)) return 0;
      } else if (onCreated != 0) {
        onCreated(level, context);
      }
    }
    level[i] = kept;
  }
  return FolderExists(path);
}

int FolderDeleteTree(const char* path) {
  if (path == 0 || path[0] == 0 || !FolderExists(path)) return 0;
  FolderListing listing = FolderListOpen(path);
  if (listing != kNoListing) {
    // One entry and one child path per level keep the stack small.
    FolderEntry entry;
    char child[kPathSize];
    while (FolderListNext(listing, &entry)) {
      if (!JoinPath(path, entry.name, child, sizeof child)) continue;
      if (entry.isFolder && (entry.attributes & kAttributeReparsePoint)) {
        FolderDelete(child);
      } else if (entry.isFolder) {
        FolderDeleteTree(child);
      } else {
        FileDelete(child);
      }
    }
    FolderListClose(listing);
  }
  FolderDelete(path);
  return !FolderExists(path);
}

}  // namespace cg
