// Lean file access on posix: the Windows path is mapped to its host file at
// each open. Windows sharing modes have no posix counterpart and are ignored.
#include "platform/file_io.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/posix/host_mapping.h"

namespace cg {

namespace {

FileHandle Open(const char* path, int flags) {
  if (path == nullptr || path[0] == 0) return kNoFile;
  std::string host;
  if (!posix::MapToHost(path, &host)) return kNoFile;
  // A file without write permission is read-only, as Windows keeps it,
  // even for a process that could write it anyway (root).
  struct stat existing;
  if ((flags & O_RDWR) && stat(host.c_str(), &existing) == 0 && !(existing.st_mode & S_IWUSR)) {
    return kNoFile;
  }
  int fd = open(host.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) return kNoFile;
  // Folders open fine on posix but are not files.
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return kNoFile;
  }
  return (FileHandle)fd;
}

uint32_t Clamp(off_t offset) {
  if (offset < 0 || (unsigned long long)offset >= 0xFFFFFFFFull) return 0xFFFFFFFFu;
  return (uint32_t)offset;
}

}  // namespace

FileHandle FileOpenRead(const char* path) { return Open(path, O_RDONLY); }

FileHandle FileOpenWrite(const char* path) { return Open(path, O_RDWR); }

FileHandle FileOpenAlways(const char* path) { return Open(path, O_RDWR | O_CREAT); }

FileHandle FileCreate(const char* path) { return Open(path, O_RDWR | O_CREAT | O_TRUNC); }

FileHandle FileCreateNew(const char* path) { return Open(path, O_RDWR | O_CREAT | O_EXCL); }

int32_t FileRead(FileHandle file, void* buffer, uint32_t count) {
  if (file == kNoFile) return -1;
  if (count > 0x7FFFFFFFu) count = 0x7FFFFFFFu;
  char* next = static_cast<char*>(buffer);
  uint32_t done = 0;
  // Like ReadFile on a disk file: short only at the end of the file.
  while (done < count) {
    ssize_t got = read((int)file, next + done, count - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (got == 0) break;
    done += (uint32_t)got;
  }
  return (int32_t)done;
}

int FileWrite(FileHandle file, const void* buffer, uint32_t count) {
  if (file == kNoFile) return -1;
  const char* next = static_cast<const char*>(buffer);
  while (count > 0) {
    ssize_t put = write((int)file, next, count);
    if (put < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (put == 0) return -1;
    next += put;
    count -= (uint32_t)put;
  }
  return 0;
}

int FileSeek(FileHandle file, uint32_t offset) {
  if (file == kNoFile) return -1;
  return lseek((int)file, (off_t)offset, SEEK_SET) < 0 ? -1 : 0;
}

uint32_t FileSeekEnd(FileHandle file) {
  if (file == kNoFile) return 0xFFFFFFFFu;
  return Clamp(lseek((int)file, 0, SEEK_END));
}

uint32_t FileTell(FileHandle file) {
  if (file == kNoFile) return 0xFFFFFFFFu;
  return Clamp(lseek((int)file, 0, SEEK_CUR));
}

uint32_t FileLength(FileHandle file) {
  if (file == kNoFile) return 0xFFFFFFFFu;
  struct stat info;
  if (fstat((int)file, &info) != 0) return 0xFFFFFFFFu;
  return Clamp(info.st_size);
}

void FileClose(FileHandle file) {
  if (file != kNoFile) close((int)file);
}

}  // namespace cg
