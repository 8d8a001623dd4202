// Folder listings on posix, sorted like NTFS sorts a folder so that builds
// made here are reproducible. Host names are UTF-8 and become code page 949;
// a folder holding a name that cannot be given in code page 949 (or is too
// long) cannot be listed, rather than quietly missing a file.
#include "platform/folder_list.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/posix/code_page.h"
#include "platform/posix/host_mapping.h"

namespace cg {

namespace {

struct Listing {
  std::vector<FolderEntry> entries;
  size_t next = 0;
};

const int64_t kUnixEpochSeconds = 11644473600LL;

// Attributes as Wine shows host files: folders, archive for files, read-only
// without the owner's write permission, hidden for names starting with '.';
// a symbolic link to a folder is marked as a link.
bool MakeEntry(const std::string& hostPath, const std::string& hostName, FolderEntry* entry) {
  struct stat info;
  if (stat(hostPath.c_str(), &info) != 0 && lstat(hostPath.c_str(), &info) != 0) return false;
  std::string name;
  if (!posix::Utf8ToCp949(hostName, &name) || name.size() + 1 > sizeof entry->name) return false;
  name.copy(entry->name, name.size());
  entry->name[name.size()] = 0;
  entry->isFolder = S_ISDIR(info.st_mode) ? 1 : 0;
  entry->attributes = entry->isFolder ? kAttributeFolder : kAttributeArchive;
  if (!(info.st_mode & S_IWUSR)) entry->attributes |= kAttributeReadOnly;
  if (hostName[0] == '.') entry->attributes |= kAttributeHidden;
  struct stat link;
  if (entry->isFolder && lstat(hostPath.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    entry->attributes |= kAttributeReparsePoint;
  }
  uint64_t size = entry->isFolder ? 0 : (uint64_t)info.st_size;
  entry->sizeLow = (uint32_t)size;
  entry->sizeHigh = (uint32_t)(size >> 32);
  int64_t seconds = info.st_mtim.tv_sec + kUnixEpochSeconds;
  entry->lastWriteTime =
      seconds < 0 ? 0 : (FileTime)seconds * 10000000u + (FileTime)info.st_mtim.tv_nsec / 100;
  return true;
}

}  // namespace

FolderListing FolderListOpen(const char* folder) {
  std::string host;
  if (folder == nullptr || folder[0] == 0 || !posix::MapToHost(folder, &host)) return kNoListing;
  DIR* dir = opendir(host.c_str());
  if (dir == nullptr) return kNoListing;
  Listing* listing = new Listing;
  bool ok = true;
  while (struct dirent* found = readdir(dir)) {
    std::string name = found->d_name;
    if (name == "." || name == "..") continue;
    FolderEntry entry;
    std::string child = host + (host.back() == '/' ? "" : "/") + name;
    if (!MakeEntry(child, name, &entry)) {
      ok = false;
      break;
    }
    listing->entries.push_back(entry);
  }
  closedir(dir);
  if (!ok) {
    delete listing;
    return kNoListing;
  }
  std::stable_sort(
      listing->entries.begin(), listing->entries.end(),
      [](const FolderEntry& a, const FolderEntry& b) { return CompareNoCase(a.name, b.name) < 0; });
  return (FolderListing)listing;
}

int FolderListNext(FolderListing handle, FolderEntry* entry) {
  Listing* listing = (Listing*)handle;
  if (listing == nullptr || listing->next >= listing->entries.size()) return 0;
  *entry = listing->entries[listing->next++];
  return 1;
}

void FolderListClose(FolderListing handle) { delete (Listing*)handle; }

int FindEntry(const char* path, FolderEntry* entry) {
  std::string host;
  if (path == nullptr || path[0] == 0 || !posix::MapToHost(path, &host)) return 0;
  while (host.size() > 1 && host.back() == '/') host.pop_back();
  size_t slash = host.find_last_of('/');
  std::string name = slash == std::string::npos ? host : host.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return 0;
  return MakeEntry(host, name, entry) ? 1 : 0;
}

}  // namespace cg
