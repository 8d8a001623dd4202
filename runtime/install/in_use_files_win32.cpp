#include <stdio.h>
#include <windows.h>

#include "runtime/install/in_use_files.h"
#include "platform/path_rules.h"
#include "platform/temp_files.h"
#include "runtime/install/restart_replace.h"
#include "runtime/rules/source_file_list.h"
#include "runtime/system/system_keys.h"
#include "settings/record_limits.h"

namespace cg {

int RequestReplaceAtRestart(const char* temporary, const char* target, int* noAdminRights) {
  *noAdminRights = 0;
  if (!IsNtFamily()) {
    char windows[kTextSize];
    char wininit[kTextSize];
    if (!WindowsFolder(windows, kTextSize) || !JoinPath(windows, kWininitFile, wininit, kTextSize))
      return 0;
    return ReplaceAtRestartWininit(wininit, temporary, target);
  }
  if (!HasAdministratorRights()) {
    *noAdminRights = 1;
    return 0;
  }
  return ReplaceAtRestartNt(temporary, target);
}

int64_t ExtractBlockReplacingInUse(PackageReader* reader, const char* target, void* buffer,
                                   uint32_t bufferSize, ExtractProgress progress, void* context,
                                   ExtractFault* fault, InUseReplacement* replacement) {
  replacement->outcome = InUseOutcome::kNotInUse;
  replacement->temporary[0] = 0;
  ExtractFault direct = kExtractNoFault;
  int64_t written =
      ExtractBlockToFile(reader, target, buffer, bufferSize, progress, context, &direct);
  if (fault) *fault = direct;
  // Creating the target failed before any data was read, so the block is
  // still whole for the second try.
  if (written >= 0 || direct != kExtractTargetInUse) return written;

  // The uninstaller removes the temporary file should it outlive the
  // restart, so its lists must hold the name, which may be longer than the
  // target's.
  char folder[kTextSize];
  int noAdminRights = 0;
  if (FolderPart(target, folder, kTextSize) &&
      TempFileName(folder, "_cg", replacement->temporary, sizeof replacement->temporary) &&
      FitsUninstallLists(replacement->temporary, 0)) {
    if (RequestReplaceAtRestart(replacement->temporary, target, &noAdminRights))
      replacement->outcome = InUseOutcome::kRestartPending;
    else if (noAdminRights)
      // The installation goes on; the data lands in a file nobody moves.
      replacement->outcome = InUseOutcome::kNoAdminRights;
  }
  if (replacement->outcome == InUseOutcome::kNotInUse) {
    if (replacement->temporary[0]) DeleteFileA(replacement->temporary);
    replacement->temporary[0] = 0;
    if (fault) *fault = kExtractCreateFailed;
    return -1;
  }
  // A failed write removes the temporary file; a move at restart without
  // its source then does nothing, and the pass fails anyway.
  return ExtractBlockToFile(reader, replacement->temporary, buffer, bufferSize, progress, context,
                            fault);
}

}  // namespace cg
