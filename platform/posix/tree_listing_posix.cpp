// Source trees on posix: one drive mapping per tree, then every entry is
// reached relative to its folder, so a build costs a few system calls per
// file whatever the depth of the tree.
#include "platform/tree_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/path_rules.h"
#include "platform/posix/code_page.h"
#include "platform/posix/host_mapping.h"

namespace cg {

namespace {

const int64_t kUnixEpochSeconds = 11644473600LL;

FileTime ToFileTime(const struct stat& info) {
  int64_t seconds = info.st_mtim.tv_sec + kUnixEpochSeconds;
  return seconds < 0 ? 0 : (FileTime)seconds * 10000000u + (FileTime)info.st_mtim.tv_nsec / 100;
}

// The name as code page 949, or with '?' for each character that has no
// such form (decoded as UTF-8 where it can be, byte by byte where not).
std::string ShownName(const std::string& host, bool* converted) {
  std::string name;
  *converted = posix::Utf8ToCp949(host, &name);
  if (*converted) return name;
  name.clear();
  for (size_t i = 0; i < host.size();) {
    unsigned char c = (unsigned char)host[i];
    size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (i + length > host.size()) length = 1;
    std::string part;
    if (posix::Utf8ToCp949(host.substr(i, length), &part)) {
      name += part;
    } else {
      name += '?';
    }
    i += length;
  }
  return name;
}

// Whether this process may read (and for a folder, search) what info
// describes, from its mode bits: no system call per entry.
bool MayRead(const struct stat& info, bool folder) {
  static const uid_t user = geteuid();
  if (user == 0) return true;
  static const std::vector<gid_t> groups = [] {
    std::vector<gid_t> list(1, getegid());
    int count = getgroups(0, nullptr);
    if (count > 0) {
      std::vector<gid_t> more(static_cast<size_t>(count));
      if (getgroups(count, more.data()) == count) list.insert(list.end(), more.begin(), more.end());
    }
    return list;
  }();
  mode_t read = S_IROTH, search = S_IXOTH;
  if (info.st_uid == user) {
    read = S_IRUSR;
    search = S_IXUSR;
  } else if (std::find(groups.begin(), groups.end(), info.st_gid) != groups.end()) {
    read = S_IRGRP;
    search = S_IXGRP;
  }
  return (info.st_mode & read) && (!folder || (info.st_mode & search));
}

void Describe(int dir, const std::string& hostFolder, const char* hostName, TreeEntry* entry) {
  entry->name = ShownName(hostName, &entry->hasCodePageForm);
  entry->openPath = hostFolder + (hostFolder.back() == '/' ? "" : "/") + hostName;
  struct stat info;
  if (fstatat(dir, hostName, &info, 0) != 0) {
    // A link that leads nowhere or round in a circle.
    entry->kind = TreeEntryKind::kBroken;
    entry->readable = false;
    return;
  }
  entry->lastWriteTime = ToFileTime(info);
  if (S_ISDIR(info.st_mode)) {
    entry->kind = TreeEntryKind::kFolder;
    entry->readable = MayRead(info, true);
  } else if (S_ISREG(info.st_mode)) {
    entry->kind = TreeEntryKind::kFile;
    entry->size = (uint64_t)info.st_size;
    entry->readable = MayRead(info, false);
  } else {
    entry->kind = TreeEntryKind::kSpecial;
    entry->readable = false;
  }
}

bool ListHost(const std::string& host, const std::string& windowsPath, TreeFolder* folder) {
  folder->entries.clear();
  folder->windowsPath = windowsPath;
  folder->openPath = host;
  DIR* dir = opendir(host.c_str());
  if (dir == nullptr) return false;
  struct stat info;
  if (fstat(dirfd(dir), &info) != 0) {
    closedir(dir);
    return false;
  }
  folder->device = (uint64_t)info.st_dev;
  folder->index = (uint64_t)info.st_ino;
  while (struct dirent* found = readdir(dir)) {
    const char* name = found->d_name;
    if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
    TreeEntry entry;
    Describe(dirfd(dir), host, name, &entry);
    folder->entries.push_back(entry);
  }
  closedir(dir);
  std::stable_sort(folder->entries.begin(), folder->entries.end(),
                   [](const TreeEntry& a, const TreeEntry& b) {
                     return CompareNoCase(a.name.c_str(), b.name.c_str()) < 0;
                   });
  return true;
}

}  // namespace

bool ListTreeFolder(const std::string& windowsPath, TreeFolder* folder) {
  std::string host;
  if (windowsPath.empty() || !posix::MapToHost(windowsPath, &host)) return false;
  while (host.size() > 1 && host.back() == '/') host.pop_back();
  return ListHost(host, windowsPath, folder);
}

bool ListTreeSubfolder(const TreeFolder& parent, const TreeEntry& entry, TreeFolder* folder) {
  std::string windows = parent.windowsPath;
  if (windows.empty() || windows.back() != '\\') windows += '\\';
  return ListHost(entry.openPath, windows + entry.name, folder);
}

bool FindTreeEntry(const std::string& windowsPath, TreeEntry* entry) {
  std::string host;
  if (windowsPath.empty() || !posix::MapToHost(windowsPath, &host)) return false;
  while (host.size() > 1 && host.back() == '/') host.pop_back();
  size_t slash = host.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : host.substr(0, slash);
  std::string name = slash == std::string::npos ? host : host.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return false;
  int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  struct stat info;
  bool present = fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
  if (present) Describe(dir, folder, name.c_str(), entry);
  close(dir);
  return present;
}

FileHandle OpenTreeFile(const TreeEntry& entry) {
  // Not blocking: a file that became a FIFO since the listing must not
  // stop the build for ever. Reading one then gives no bytes, which the
  // compression pass's size check refuses like any other changed file.
  int fd = open(entry.openPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  return fd < 0 ? kNoFile : (FileHandle)fd;
}

}  // namespace cg
