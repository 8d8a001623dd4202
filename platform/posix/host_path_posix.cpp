// Drive letters are mapped to host folders through the Wine prefix's
// dosdevices links, so that paths stored by programs running under Wine name
// the same files for the native tools.
#include "platform/host_path.h"

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/posix/code_page.h"
#include "platform/posix/host_mapping.h"

namespace cg {
namespace posix {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char LowerLetter(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

std::string DosDevicesFolder() {
  const char* prefix = getenv("WINEPREFIX");
  if (prefix != nullptr && prefix[0] != 0) return std::string(prefix) + "/dosdevices";
  const char* home = getenv("HOME");
  if (home != nullptr && home[0] != 0) return std::string(home) + "/.wine/dosdevices";
  return std::string();
}

// Lexical clean-up of an absolute host path: no empty or "." components,
// ".." removes the one before it.
std::vector<std::string> SplitHost(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  return parts;
}

std::string Absolute(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  char cwd[PATH_MAX];
  if (getcwd(cwd, sizeof cwd) == nullptr) return std::string();
  return std::string(cwd) + "/" + path;
}

// What was mapped already. A build touches thousands of files in a few
// folders: each folder is mapped component by component once, and each
// drive's link is read once, instead of again for every file. Only folders
// whose every component existed are kept; deleting a folder forgets them all.
struct MappingCache {
  std::mutex mutex;
  std::map<std::string, std::pair<bool, std::string>> drives;  // dosdevices + letter
  std::map<std::string, std::string> folders;                  // Windows folder -> host
};

MappingCache& Cache() {
  static MappingCache* cache = new MappingCache;
  return *cache;
}

const size_t kMostCachedFolders = 4096;

bool ReadDriveTarget(char letter, std::string* target);

// The host folder behind a drive letter: the dosdevices link (a relative
// target is relative to the dosdevices folder), else "/" for Z:.
bool DriveTarget(char letter, std::string* target) {
  std::string key = DosDevicesFolder() + "/" + LowerLetter(letter);
  MappingCache& cache = Cache();
  {
    std::lock_guard<std::mutex> lock(cache.mutex);
    auto found = cache.drives.find(key);
    if (found != cache.drives.end()) {
      *target = found->second.second;
      return found->second.first;
    }
  }
  bool ok = ReadDriveTarget(letter, target);
  std::lock_guard<std::mutex> lock(cache.mutex);
  cache.drives[key] = std::make_pair(ok, ok ? *target : std::string());
  return ok;
}

bool ReadDriveTarget(char letter, std::string* target) {
  std::string folder = DosDevicesFolder();
  if (!folder.empty()) {
    std::string link = folder + "/" + LowerLetter(letter) + ":";
    char buffer[PATH_MAX];
    ssize_t length = readlink(link.c_str(), buffer, sizeof buffer - 1);
    if (length > 0) {
      buffer[length] = 0;
      *target = buffer[0] == '/' ? std::string(buffer) : folder + "/" + buffer;
      return true;
    }
  }
  if (LowerLetter(letter) == 'z') {
    *target = "/";
    return true;
  }
  return false;
}

bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// Like Wine, a component that does not exist with its exact case is looked
// up case-insensitively among the folder's entries.
bool FindEntry(const std::string& folder, const std::string& name, std::string* found) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return false;
  bool ok = false;
  while (struct dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0) {
      *found = entry->d_name;
      ok = true;
      break;
    }
  }
  closedir(dir);
  return ok;
}

std::string JoinHost(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder[folder.size() - 1] == '/') return folder + name;
  return folder + "/" + name;
}

// Number of leading components of path that equal those of prefix, or -1
// when prefix is not a prefix of path.
int PrefixLength(const std::vector<std::string>& path, const std::vector<std::string>& prefix) {
  if (prefix.size() > path.size()) return -1;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (path[i] != prefix[i]) return -1;
  }
  return (int)prefix.size();
}

struct DriveRoot {
  char letter;
  std::vector<std::string> parts;
};

std::vector<DriveRoot> KnownDrives() {
  std::vector<DriveRoot> drives;
  bool haveZ = false;
  std::string folder = DosDevicesFolder();
  DIR* dir = folder.empty() ? nullptr : opendir(folder.c_str());
  if (dir != nullptr) {
    while (struct dirent* entry = readdir(dir)) {
      const char* name = entry->d_name;
      if (!IsDriveLetter(name[0]) || name[1] != ':' || name[2] != 0) continue;
      std::string target;
      if (!DriveTarget(name[0], &target)) continue;
      char letter = char(LowerLetter(name[0]) - 'a' + 'A');
      if (letter == 'Z') haveZ = true;
      drives.push_back({letter, SplitHost(Absolute(target))});
      // The same folder may also be reached through symbolic links.
      char real[PATH_MAX];
      if (realpath(target.c_str(), real) != nullptr) drives.push_back({letter, SplitHost(real)});
    }
    closedir(dir);
  }
  if (!haveZ) drives.push_back({'Z', std::vector<std::string>()});
  return drives;
}

}  // namespace

void ForgetMappedFolders() {
  MappingCache& cache = Cache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  cache.folders.clear();
}

bool DriveFolder(char letter, std::string* hostFolder) {
  return IsDriveLetter(letter) && DriveTarget(letter, hostFolder);
}

bool MapToHost(const std::string& windowsPath, std::string* hostPath) {
  hostPath->clear();
  if (windowsPath.empty()) return false;
  // Network paths have no host folder here.
  if (windowsPath.size() >= 2 && IsSeparator(windowsPath[0]) && IsSeparator(windowsPath[1])) {
    return false;
  }
  std::string path;
  if (!Cp949ToUtf8(windowsPath, &path)) return false;

  std::string host;
  size_t pos = 0;
  if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':') {
    if (!DriveTarget(path[0], &host)) return false;
    pos = 2;
  } else if (IsSeparator(path[0])) {
    // The root of the drive that holds the working folder.
    std::string cwd;
    if (!MapToWindows(".", &cwd) || !DriveTarget(cwd[0], &host)) return false;
  }

  // "." and ".." are resolved on the Windows path first, as Windows does,
  // so ".." at a drive's root stays there and never leaves the drive's
  // folder. Only a relative path keeps leading "..".
  bool rooted = pos == 2 || IsSeparator(path[0]);
  bool drivePath = pos == 2;
  std::vector<std::string> names;
  while (pos < path.size()) {
    if (IsSeparator(path[pos])) {
      ++pos;
      continue;
    }
    size_t end = pos;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    std::string name = path.substr(pos, end - pos);
    pos = end;
    if (name == ".") continue;
    if (name == "..") {
      if (!names.empty() && names.back() != "..") {
        names.pop_back();
      } else if (!rooted) {
        names.push_back(name);
      }
      continue;
    }
    names.push_back(name);
  }

  // The folder part of a drive path, as the cache knows it.
  std::string folderKey;
  size_t start = 0;
  if (drivePath && !names.empty()) {
    // The prefix in use is part of the key: a drive may lead elsewhere in another.
    folderKey = DosDevicesFolder() + "|" + std::string(1, LowerLetter(path[0])) + ":";
    for (size_t i = 0; i + 1 < names.size(); ++i) folderKey += "\\" + names[i];
    MappingCache& cache = Cache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    auto found = cache.folders.find(folderKey);
    if (found != cache.folders.end()) {
      host = found->second;
      start = names.size() - 1;
    }
  }

  bool matching = true;
  for (size_t i = start; i < names.size(); ++i) {
    const std::string& name = names[i];
    if (i + 1 == names.size() && !folderKey.empty() && start == 0 && matching) {
      MappingCache& cache = Cache();
      std::lock_guard<std::mutex> lock(cache.mutex);
      if (cache.folders.size() >= kMostCachedFolders) cache.folders.clear();
      cache.folders[folderKey] = host;
    }
    std::string next = JoinHost(host, name);
    if (matching && !Exists(next)) {
      std::string found;
      if (FindEntry(host, name, &found)) {
        next = JoinHost(host, found);
      } else {
        // Nothing below a missing component can exist either.
        matching = false;
      }
    }
    host = next;
  }
  if (IsSeparator(path[path.size() - 1]) && (host.empty() || host[host.size() - 1] != '/')) {
    host += "/";
  }
  if (host.empty()) host = ".";
  *hostPath = host;
  return true;
}

bool MapToWindows(const std::string& hostPath, std::string* windowsPath) {
  windowsPath->clear();
  if (hostPath.empty()) return false;
  std::string absolute = Absolute(hostPath);
  if (absolute.empty()) return false;
  std::vector<std::vector<std::string>> forms;
  forms.push_back(SplitHost(absolute));
  char real[PATH_MAX];
  if (realpath(absolute.c_str(), real) != nullptr) forms.push_back(SplitHost(real));

  std::vector<DriveRoot> drives = KnownDrives();
  int best = -1;
  char letter = 'Z';
  const std::vector<std::string>* bestForm = &forms[0];
  for (const std::vector<std::string>& form : forms) {
    for (const DriveRoot& drive : drives) {
      int length = PrefixLength(form, drive.parts);
      if (length > best || (length == best && length >= 0 && drive.letter < letter)) {
        best = length;
        letter = drive.letter;
        bestForm = &form;
      }
    }
  }
  if (best < 0) return false;
  std::string result(1, letter);
  result += ":";
  for (size_t i = (size_t)best; i < bestForm->size(); ++i) result += "\\" + (*bestForm)[i];
  if ((size_t)best == bestForm->size()) result += "\\";
  return Utf8ToCp949(result, windowsPath);
}

}  // namespace posix

namespace {

int CopyOut(const std::string& text, char* out, unsigned size) {
  if (text.size() + 1 > size) return 0;
  text.copy(out, text.size());
  out[text.size()] = 0;
  return 1;
}

}  // namespace

int HostPathFromWindows(const char* windowsPath, char* out, unsigned size) {
  if (out == nullptr || size == 0) return 0;
  out[0] = 0;
  if (windowsPath == nullptr) return 0;
  std::string host;
  if (!posix::MapToHost(windowsPath, &host)) return 0;
  return CopyOut(host, out, size);
}

int WindowsPathFromHost(const char* hostPath, char* out, unsigned size) {
  if (out == nullptr || size == 0) return 0;
  out[0] = 0;
  if (hostPath == nullptr) return 0;
  std::string windows;
  if (!posix::MapToWindows(hostPath, &windows)) return 0;
  return CopyOut(windows, out, size);
}

}  // namespace cg
