// Writing a package file whose destination is in use (a running program, a
// loaded library): its data goes to a temporary file "_cg....tmp" beside
// it, which the system moves onto the destination at the next restart.
#pragma once

#include <stdint.h>

#include "container/package_reader.h"
#include "runtime/block_services.h"
#include "settings/record_limits.h"

namespace cg {

enum class InUseOutcome {
  kNotInUse,        // the destination was written directly
  kRestartPending,  // the temporary file replaces the destination at the restart
  kNoAdminRights,   // NT family without administrator rights: nobody moves it
};

struct InUseReplacement {
  InUseOutcome outcome;
  // The temporary file written instead (kRestartPending, kNoAdminRights):
  // the uninstaller must remove it if it is still there.
  char temporary[kTextSize];
};

// ExtractBlockToFile, and when the destination is in use, the same block
// written into a temporary file in the destination's folder after the move
// at restart was requested (WININIT.INI [Rename] on Windows 9x, the
// system's pending moves on the NT family with administrator rights).
// Returns the bytes written or -1 with *fault; *replacement says where the
// data went. A temporary file that could not be named, whose name the
// uninstaller's lists cannot hold, or whose move could not be requested, is
// removed and gives kExtractCreateFailed.
int64_t ExtractBlockReplacingInUse(PackageReader* reader, const char* target, void* buffer,
                                   uint32_t bufferSize, ExtractProgress progress, void* context,
                                   ExtractFault* fault, InUseReplacement* replacement);

// The request alone, for a temporary file already made: 1 when the move at
// restart was requested, 0 when it could not be; *noAdminRights is set on
// the NT family without administrator rights (nothing was requested).
int RequestReplaceAtRestart(const char* temporary, const char* target, int* noAdminRights);

}  // namespace cg
