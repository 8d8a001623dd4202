// Posix side of the build's file services: every Windows path is mapped to
// its host folder at the moment of the call.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>

#include "builder/build/build_files.h"
#include "builder/build/build_paths.h"
#include "platform/host_path.h"

namespace cg {
namespace build {

namespace {

// The other functions here reach the host's files through this mapping. When it fails, *host keeps
// its old value and the caller reports its own failure.
bool Host(const std::string& path, std::string* host) {
  char buffer[4096];
  if (!HostPathFromWindows(path.c_str(), buffer, sizeof buffer)) return false;
  *host = buffer;
  return true;
}

// stat follows links, so a link to a file counts as a file and a link to nothing counts as
// missing.
bool StatOf(const std::string& path, struct stat* info) {
  std::string host;
  return Host(path, &host) && stat(host.c_str(), info) == 0;
}

// Changes only the letters a to z, independent of the locale; other bytes, such as those of
// double-byte characters outside that range, stay as they are. Used as the sort key only.
std::string Upper(const std::string& text) {
  std::string upper = text;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return upper;
}

// Packs local time as DOS does, date in the high half: years since 1980, month and day, then hour,
// minute and half seconds. 2 January 2000, 03:04:10 gives date 0x2822 and time 0x1885, so
// 0x28221885. Times before 1980 give 0, and an odd second is rounded down.
uint32_t DosFromUnix(time_t when) {
  struct tm local;
  if (!localtime_r(&when, &local) || local.tm_year < 80) return 0;
  uint32_t date = ((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday;
  uint32_t time = (local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2);
  return (date << 16) | time;
}

}  // namespace

bool FileExists(const std::string& path) {
  struct stat info;
  return StatOf(path, &info) && S_ISREG(info.st_mode);
}

bool FolderExists(const std::string& path) {
  struct stat info;
  return StatOf(path, &info) && S_ISDIR(info.st_mode);
}

// Entries that have no Windows path or cannot be examined are left out without failing the call.
// The list is emptied first, so a false result also leaves it empty.
bool ListFolder(const std::string& folder, std::vector<FolderEntry>* entries) {
  entries->clear();
  std::string host;
  if (!Host(folder, &host)) return false;
  DIR* dir = opendir(host.c_str());
  if (!dir) return false;
  std::vector<std::pair<std::string, FolderEntry>> sorted;
  while (struct dirent* item = readdir(dir)) {
    std::string hostName = item->d_name;
    if (hostName == "." || hostName == "..") continue;
    char windowsPath[4096];
    if (!WindowsPathFromHost((host + "/" + hostName).c_str(), windowsPath, sizeof windowsPath))
      continue;
    FolderEntry entry;
    // The name is taken from the mapped path, not from readdir, so that callers get the form the
    // other functions here accept.
    entry.name = FileNamePart(windowsPath);
    struct stat info;
    if (stat((host + "/" + hostName).c_str(), &info) != 0) continue;
    entry.isFolder = S_ISDIR(info.st_mode);
    entry.size = entry.isFolder ? 0 : static_cast<uint64_t>(info.st_size);
    sorted.emplace_back(Upper(entry.name), entry);
  }
  closedir(dir);
  // readdir promises no order. Sorting on the upper-case names puts "b.txt" between "A.txt" and
  // "C.txt", where a plain byte comparison would put it last.
  std::sort(sorted.begin(), sorted.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& item : sorted) entries->push_back(item.second);
  return true;
}

bool FileSize(const std::string& path, uint64_t* size) {
  struct stat info;
  if (!StatOf(path, &info) || !S_ISREG(info.st_mode)) return false;
  *size = static_cast<uint64_t>(info.st_size);
  return true;
}

// Results of mkdir are ignored, because levels that exist fail as well; the check at the end
// decides. Starting at 1 avoids an empty path for the leading slash.
bool CreateFolderLevels(const std::string& folder) {
  std::string host;
  if (!Host(folder, &host)) return false;
  for (size_t i = 1; i <= host.size(); ++i) {
    if (i == host.size() || host[i] == '/') mkdir(host.substr(0, i).c_str(), 0777);
  }
  return FolderExists(folder);
}

bool RemoveFile(const std::string& path) {
  std::string host;
  if (!Host(path, &host)) return false;
  struct stat info;
  // lstat looks at a link itself, so a link to nothing is still found and removed, and its target
  // is never touched. A file that is not there counts as removed.
  if (lstat(host.c_str(), &info) != 0) return true;
  if (S_ISDIR(info.st_mode)) return false;
  // A read-only file cannot be deleted on Windows; behave alike.
  if (!(info.st_mode & S_IWUSR)) return false;
  return unlink(host.c_str()) == 0;
}

bool MoveFileTo(const std::string& from, const std::string& to) {
  std::string hostFrom, hostTo;
  if (!Host(from, &hostFrom) || !Host(to, &hostTo)) return false;
  struct stat info;
  // rename would silently replace an existing target, while the Windows side's MoveFileA refuses
  // one; this test keeps the two alike.
  if (lstat(hostTo.c_str(), &info) == 0) return false;
  if (rename(hostFrom.c_str(), hostTo.c_str()) == 0) return true;
  // Across file systems: copy, then remove the original.
  FILE* in = fopen(hostFrom.c_str(), "rb");
  if (!in) return false;
  FILE* out = fopen(hostTo.c_str(), "wb");
  if (!out) {
    fclose(in);
    return false;
  }
  char buffer[16384];
  size_t n;
  bool ok = true;
  while ((n = fread(buffer, 1, sizeof buffer, in)) > 0)
    if (fwrite(buffer, 1, n, out) != n) ok = false;
  fclose(in);
  // The last buffered bytes are written by fclose, so its result counts as much as that of fwrite.
  if (fclose(out) != 0) ok = false;
  // After a failed write or close the partial target goes and the original stays.
  if (!ok) {
    unlink(hostTo.c_str());
    return false;
  }
  unlink(hostFrom.c_str());
  return true;
}

// Tries TEMP, then TMP, creating the folder if needed; then the Windows folder if it maps to an
// existing one, and last the host's /tmp.
bool FindTempFolder(std::string* folder) {
  for (const char* name : {"TEMP", "TMP"}) {
    const char* value = getenv(name);
    if (!value || IsBlank(value)) continue;
    char windowsPath[4096];
    std::string text = value;
    // On this host the variable may hold a host path such as /var/tmp, which has to become a
    // Windows path before the other functions can use it.
    if (!IsAbsolutePath(text)) {
      if (!WindowsPathFromHost(value, windowsPath, sizeof windowsPath)) continue;
      text = windowsPath;
    }
    if (CreateFolderLevels(text)) {
      *folder = text;
      return true;
    }
  }
  const char* fallback = "C:\\windows";
  if (FolderExists(fallback)) {
    *folder = fallback;
    return true;
  }
  char windowsPath[4096];
  if (!WindowsPathFromHost("/tmp", windowsPath, sizeof windowsPath)) return false;
  *folder = windowsPath;
  return true;
}

// The name is the prefix and a 16-bit number in hexadecimal: "ab" and 0x1A2F give "ab1A2F.tmp".
// The file is left behind empty, which reserves the name for the caller.
bool CreateTempFile(const std::string& folder, const char* prefix, std::string* path) {
  static unsigned counter = 0;
  unsigned seed = static_cast<unsigned>(getpid()) * 7919u + static_cast<unsigned>(time(nullptr));
  for (int attempt = 0; attempt < 65535; ++attempt) {
    // The counter lives on between calls, so a later call in the same second does not begin with
    // the number just used. Zero is skipped.
    unsigned number = (seed + ++counter) & 0xFFFF;
    if (number == 0) continue;
    char name[32];
    snprintf(name, sizeof name, "%s%X.tmp", prefix, number);
    std::string candidate = JoinPath(folder, name);
    std::string host;
    if (!Host(candidate, &host)) return false;
    // O_EXCL makes the test for an existing file and its creation one step, so two processes
    // cannot both get the same name.
    int fd = open(host.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0666);
    if (fd >= 0) {
      close(fd);
      *path = candidate;
      return true;
    }
    // Only a name already taken is worth another attempt; a missing folder or a lack of rights
    // would fail for every number.
    if (errno != EEXIST) return false;
  }
  return false;
}

uint32_t LastWriteDosTime(const std::string& path) {
  struct stat info;
  if (!StatOf(path, &info)) return 0;
  return DosFromUnix(info.st_mtime);
}

bool FileVersion(const std::string&, uint32_t*, uint32_t*) {
  // The PE version reader of the platform layer is not in the tree yet; no
  // file has a version for native builds meanwhile.
  return false;
}

// The host has no drive types to ask for, so any root that maps to an existing folder counts as a
// fixed drive.
DriveKind DriveKindOf(const std::string& root) {
  return FolderExists(root) ? DriveKind::kFixed : DriveKind::kUnknown;
}

bool ExportsName(const std::string&, const char*) {
  // Without the platform's PE export reader nothing counts as exported.
  return false;
}

std::string ProgramFolder() {
  char host[4096];
  // readlink adds no final zero, so one byte of the buffer is kept free for it.
  ssize_t n = readlink("/proc/self/exe", host, sizeof host - 1);
  if (n <= 0) return std::string();
  host[n] = 0;
  char windowsPath[4096];
  if (!WindowsPathFromHost(host, windowsPath, sizeof windowsPath)) return std::string();
  return FolderPart(windowsPath);
}

}  // namespace build
}  // namespace cg
