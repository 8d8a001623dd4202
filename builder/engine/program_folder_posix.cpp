/*
 * Finds the folder of the running program through /proc/self/exe and gives it as a Windows path,
 * or empty text when the link cannot be read or mapped.
 */
#include <unistd.h>

#include "builder/engine/build_files.h"
#include "platform/host_path.h"
#include "platform/path_rules_std.h"

namespace cg {
namespace build {

std::string ProgramFolder() {
  char host[4096];
  ssize_t n = readlink("/proc/self/exe", host, sizeof host - 1);
  if (n <= 0) return std::string();
  // readlink writes no terminating null; the byte held back in the size above leaves room for it.
  host[n] = 0;
  char windowsPath[4096];
  if (!WindowsPathFromHost(host, windowsPath, sizeof windowsPath)) return std::string();
  return FolderPart(windowsPath);
}

}  // namespace build
}  // namespace cg
