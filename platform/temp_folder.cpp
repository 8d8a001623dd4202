// The temporary folder, chosen the same way on every system from the
// candidates the system offers.
#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "platform/temp_candidates.h"
#include "platform/temp_files.h"

namespace cg {

int TempFolder(char* out, unsigned size) {
  if (out == 0 || size == 0) return 0;
  out[0] = 0;
  for (int index = 0;; ++index) {
    char candidate[kPathSize];
    int found = TempFolderCandidate(index, candidate, sizeof candidate);
    if (found < 0) break;
    if (found == 0) continue;
    TrimBlanks(candidate, candidate, sizeof candidate);
    RemoveTrailingBackslashes(candidate);
    if (IsBlank(candidate)) continue;
    if (!FolderExists(candidate) && !CreateFolders(candidate, 0, 0)) continue;
    unsigned n = 0;
    while (candidate[n] != 0) ++n;
    if (n + 1 > size) return 0;
    for (unsigned i = 0; i <= n; ++i) out[i] = candidate[i];
    return 1;
  }
  return 0;
}

}  // namespace cg
