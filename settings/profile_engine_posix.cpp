// The text engine's file access on posix: Windows paths mapped to host
// paths, whole-file reads, and replacement through a temporary file in the
// same folder followed by a rename, so readers see the old file or the new
// one and never a half-written one.
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <mutex>
#include <string>

#include "platform/host_path.h"
#include "settings/profile_engine.h"

namespace cg {

namespace {

bool HostPath(const char* file, std::string* host) {
  char buffer[PATH_MAX];
  if (file == nullptr || !HostPathFromWindows(file, buffer, sizeof buffer)) return false;
  *host = buffer;
  return true;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<size_t>(wrote);
  }
  return true;
}

// A new name beside target that no file has yet, opened for writing.
int CreateTemporary(const std::string& target, mode_t mode, std::string* name) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[48];
    snprintf(suffix, sizeof suffix, ".cgtmp%ld_%u", static_cast<long>(getpid()), ++counter);
    *name = target + suffix;
    int fd = open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The last file read, kept while it stays the same file with the same
// times and size: a build reads its store key by key, hundreds of times,
// and each read would otherwise open and read the whole file again. Every
// replacement (a write here or anywhere) gives a new inode or new times. A
// file changed in the last seconds is not kept: file times are coarser than
// the writes they record, so a quick second change in place could look like
// none.
struct LoadedFile {
  std::string host;
  struct stat info;
  std::string bytes;
};

constexpr time_t kSettledSeconds = 2;

std::mutex gLoadedMutex;
LoadedFile* gLoaded = nullptr;

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec &&
         a.st_mode == b.st_mode;
}

ProfileLoad ReadProfileFile(const std::string& host, std::string* bytes, struct stat* opened) {
  int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return (errno == ENOENT || errno == ENOTDIR) ? ProfileLoad::kMissing : ProfileLoad::kUnreadable;
  }
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<unsigned long long>(info.st_size) > kLargestProfileFile) {
    close(fd);
    return ProfileLoad::kUnreadable;
  }
  *opened = info;
  char buffer[65536];
  for (;;) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      close(fd);
      bytes->clear();
      return ProfileLoad::kUnreadable;
    }
    if (got == 0) break;
    bytes->append(buffer, static_cast<size_t>(got));
    if (bytes->size() > kLargestProfileFile) {
      close(fd);
      bytes->clear();
      return ProfileLoad::kUnreadable;
    }
  }
  close(fd);
  return ProfileLoad::kLoaded;
}

}  // namespace

ProfileLoad LoadProfileBytes(const char* file, std::string* bytes) {
  bytes->clear();
  std::string host;
  if (!HostPath(file, &host)) return ProfileLoad::kUnreadable;
  struct stat now;
  if (stat(host.c_str(), &now) == 0) {
    std::lock_guard<std::mutex> lock(gLoadedMutex);
    if (gLoaded && gLoaded->host == host && SameFile(gLoaded->info, now)) {
      *bytes = gLoaded->bytes;
      return ProfileLoad::kLoaded;
    }
  }
  ProfileLoad load = ReadProfileFile(host, bytes, &now);
  if (load == ProfileLoad::kLoaded && time(nullptr) - now.st_mtim.tv_sec >= kSettledSeconds &&
      time(nullptr) - now.st_ctim.tv_sec >= kSettledSeconds) {
    std::lock_guard<std::mutex> lock(gLoadedMutex);
    if (!gLoaded) gLoaded = new LoadedFile;
    gLoaded->host = host;
    gLoaded->info = now;
    gLoaded->bytes = *bytes;
  }
  return load;
}

int StoreProfileBytes(const char* file, const std::string& bytes) {
  std::string target;
  if (!HostPath(file, &target)) return 0;
  mode_t mode = 0666;
  struct stat info;
  bool exists = stat(target.c_str(), &info) == 0;
  if (exists) {
    // Read-only as Windows sees it: no write permission for anyone. The
    // system never writes such a file, also when run by a privileged user.
    if (!S_ISREG(info.st_mode) || (info.st_mode & 0222) == 0) return 0;
    mode = info.st_mode & 07777;
    // A linked store is replaced where it really lives.
    char real[PATH_MAX];
    if (realpath(target.c_str(), real) != nullptr) target = real;
  }
  std::string temporary;
  int fd = CreateTemporary(target, mode, &temporary);
  if (fd < 0) return 0;
  bool ok = WriteAll(fd, bytes);
  if (ok && exists) ok = fchmod(fd, mode) == 0;
  ok = close(fd) == 0 && ok;
  if (ok) ok = rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) unlink(temporary.c_str());
  return ok ? 1 : 0;
}

void SyncProfileFile(const char* file) {
  std::string host;
  if (!HostPath(file, &host)) return;
  int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace cg
