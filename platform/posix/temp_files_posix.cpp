// Temporary names and temporary folder candidates on posix.
#include "platform/temp_files.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include "platform/file_system.h"
#include "platform/host_path.h"
#include "platform/path_rules.h"
#include "platform/posix/host_mapping.h"
#include "platform/temp_candidates.h"
#include "platform/text_rules.h"

namespace cg {

namespace {

// Copies the whole text or nothing. The size includes the closing zero, so a text of 10 characters
// needs 11 bytes; on failure out becomes empty, which takes at least one byte.
int CopyOut(const std::string& text, char* out, unsigned size) {
  if (text.size() + 1 > size) {
    out[0] = 0;
    return 0;
  }
  text.copy(out, text.size());
  out[text.size()] = 0;
  return 1;
}

// A variable's value as a Windows path; host paths are mapped.
int Variable(const char* name, char* out, unsigned size) {
  out[0] = 0;
  const char* value = getenv(name);
  if (value == nullptr) return 0;
  if (value[0] == '/') return WindowsPathFromHost(value, out, size);
  return CopyOut(value, out, size);
}

}  // namespace

// On success the file exists, empty and closed, and the caller has to delete it.
int TempFileName(const char* folder, const char* prefix, char* out, unsigned size) {
  if (out == nullptr || size == 0) return 0;
  out[0] = 0;
  if (folder == nullptr || folder[0] == 0 || prefix == nullptr ||
      TextBytes(folder) > kTempNameFolderLimit || !FolderExists(folder))
    return 0;
  std::string stem;
  for (int i = 0; i < 3 && prefix[i] != 0; ++i) stem += prefix[i];
  // Like the system's service: four hex digits, counting on from a start
  // that differs between processes, and the first name that is free wins.
  unsigned start = (unsigned)time(nullptr) ^ ((unsigned)getpid() << 4);
  for (unsigned n = 0; n < 0xFFFF; ++n) {
    // The remainder is 0 to 0xFFFE, so the number stays within 1 to 0xFFFF: after 0xFFFF comes 1,
    // not 0.
    unsigned unique = (start + n) % 0xFFFF + 1;
    char name[32];
    // %X does not pad: stem abc and number 26 give abc1A.tmp.
    snprintf(name, sizeof name, "%s%X.tmp", stem.c_str(), unique);
    char path[kPathSize];
    if (!JoinPath(folder, name, path, sizeof path)) return 0;
    std::string host;
    if (!posix::MapToHost(path, &host)) return 0;
    // O_EXCL makes the test and the creation one step, so two processes cannot both take the same
    // name.
    int fd = open(host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      close(fd);
      if (!CopyOut(path, out, size)) {
        // The caller gets no name here, so the new file would otherwise stay behind unknown.
        unlink(host.c_str());
        return 0;
      }
      return 1;
    }
    // Only a taken name is worth another number; other errors end the search.
    if (errno != EEXIST) return 0;
  }
  return 0;
}

int WindowsFolder(char* out, unsigned size) {
  if (out == nullptr || size == 0) return 0;
  out[0] = 0;
  if (!FolderExists("C:\\windows")) return 0;
  return CopyOut("C:\\windows", out, size);
}

// Returns 0 when this candidate yields no path and -1 when the index is past the list, so a caller
// can go on after a 0.
int TempFolderCandidate(int index, char* out, unsigned size) {
  switch (index) {
    case 0:
      return Variable("TEMP", out, size);
    case 1:
      return Variable("TMP", out, size);
    case 2:
      return WindowsFolder(out, size);
    case 3:
      return Variable("TMPDIR", out, size);
    case 4:
      // With no other drive leading there, Z: stands for the host root and the result is Z:\tmp.
      return WindowsPathFromHost("/tmp", out, size);
    default:
      return -1;
  }
}

}  // namespace cg
