// Read-only natively: no write permission for anyone, which the engine
// honours also for a privileged user, as Windows does.
#include <sys/stat.h>

#include <string>

#include "platform/host_path.h"
#include "tests/support/profile_cases.h"

namespace cg {
namespace test {

bool SetFileReadOnly(const std::string& windowsPath, bool readOnly) {
  char host[1024];
  if (!HostPathFromWindows(windowsPath.c_str(), host, sizeof host)) return false;
  return chmod(host, readOnly ? 0444 : 0644) == 0;
}

}  // namespace test
}  // namespace cg
