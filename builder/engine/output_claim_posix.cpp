// The claim is an flock on the file: held by the open file, dropped by the
// kernel when the process ends.
#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "builder/engine/output_claim.h"
#include "platform/host_path.h"

namespace cg {

FileClaim::Result FileClaim::Take(const std::string& windowsPath) {
  Release();
  char host[4096];
  if (!HostPathFromWindows(windowsPath.c_str(), host, sizeof host)) return Result::kFailed;
  // Another build may rename the file it holds into place between our open
  // and our lock; the claim counts only when the name still leads to the
  // file we locked.
  for (int attempt = 0; attempt < 8; ++attempt) {
    int fd = open(host, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Result::kFailed;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      int error = errno;
      close(fd);
      return error == EWOULDBLOCK ? Result::kBusy : Result::kFailed;
    }
    struct stat held, named;
    if (fstat(fd, &held) == 0 && stat(host, &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
      handle_ = fd;
      return Result::kClaimed;
    }
    close(fd);
  }
  return Result::kFailed;
}

void FileClaim::Release() {
  if (handle_ == kNone) return;
  close(static_cast<int>(handle_));
  handle_ = kNone;
}

}  // namespace cg
