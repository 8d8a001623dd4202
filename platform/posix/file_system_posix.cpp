// File and folder operations on posix, on the host files behind the drive
// mapping.
#include "platform/file_system.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <string>

#include "platform/posix/code_page.h"
#include "platform/posix/host_mapping.h"

namespace cg {

namespace {

bool Host(const char* path, std::string* host) {
  if (path == nullptr || path[0] == 0) return false;
  return posix::MapToHost(path, host);
}

bool StatHost(const char* path, struct stat* info) {
  std::string host;
  return Host(path, &host) && stat(host.c_str(), info) == 0;
}

// Copies a file's bytes, permissions and times to a new file; used when a
// move crosses file systems. A partial copy is removed.
bool CopyHostFile(const std::string& from, const std::string& to) {
  int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat info;
  if (fstat(in, &info) != 0) {
    close(in);
    return false;
  }
  int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 07777);
  if (out < 0) {
    close(in);
    return false;
  }
  bool ok = true;
  char buffer[65536];
  for (;;) {
    ssize_t got = read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    for (ssize_t done = 0; done < got && ok;) {
      ssize_t put = write(out, buffer + done, (size_t)(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) ok = false;
      done += put > 0 ? put : 0;
    }
    if (!ok) break;
  }
  struct timespec times[2] = {info.st_atim, info.st_mtim};
  futimens(out, times);
  close(in);
  if (close(out) != 0) ok = false;
  if (!ok) unlink(to.c_str());
  return ok;
}

}  // namespace

int FileExists(const char* path) {
  struct stat info;
  return StatHost(path, &info) && !S_ISDIR(info.st_mode);
}

int FolderExists(const char* path) {
  struct stat info;
  return StatHost(path, &info) && S_ISDIR(info.st_mode);
}

int FolderCreate(const char* path) {
  std::string host;
  return Host(path, &host) && mkdir(host.c_str(), 0777) == 0;
}

int FileDelete(const char* path) {
  std::string host;
  struct stat info;
  if (!Host(path, &host) || lstat(host.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return 0;
  // Like Windows, a read-only file is not deleted.
  if (S_ISREG(info.st_mode) && !(info.st_mode & S_IWUSR)) return 0;
  return unlink(host.c_str()) == 0;
}

int FolderDelete(const char* path) {
  std::string host;
  if (!Host(path, &host)) return 0;
  posix::ForgetMappedFolders();
  while (host.size() > 1 && host.back() == '/') host.pop_back();
  struct stat info, target;
  if (lstat(host.c_str(), &info) != 0) return 0;
  // A link to a folder goes as a link, like a junction on Windows.
  if (S_ISLNK(info.st_mode)) {
    return stat(host.c_str(), &target) == 0 && S_ISDIR(target.st_mode) && unlink(host.c_str()) == 0;
  }
  return rmdir(host.c_str()) == 0;
}

int FileMove(const char* from, const char* to, int replace) {
  std::string source, target;
  if (!Host(from, &source) || !Host(to, &target)) return 0;
  struct stat info;
  if (lstat(source.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return 0;
  if (source == target) {
    // Only the case of the name changes: the target maps onto the source
    // itself, so take the new name as written.
    std::string name = to;
    size_t slash = name.find_last_of("\\/");
    std::string last;
    if (!posix::Cp949ToUtf8(name.substr(slash == std::string::npos ? 0 : slash + 1), &last)) {
      return 0;
    }
    size_t hostSlash = source.find_last_of('/');
    target =
        (hostSlash == std::string::npos ? std::string() : source.substr(0, hostSlash + 1)) + last;
    return rename(source.c_str(), target.c_str()) == 0;
  }
  struct stat existing;
  if (lstat(target.c_str(), &existing) == 0) {
    if (!replace || S_ISDIR(existing.st_mode)) return 0;
  }
  if (rename(source.c_str(), target.c_str()) == 0) return 1;
  if (errno != EXDEV) return 0;
  // Across file systems: a copy beside the target first, so that a failed
  // copy leaves an existing target as it was.
  std::string staging = target + ".cgmove" + std::to_string(getpid());
  if (!CopyHostFile(source, staging)) return 0;
  if (rename(staging.c_str(), target.c_str()) != 0) {
    unlink(staging.c_str());
    return 0;
  }
  unlink(source.c_str());
  return 1;
}

}  // namespace cg
