// The two passes after validation: the scan totals what will be read and
// how much space the installation needs; the compression pass writes every
// block of the package in its fixed order and the report's totals.
#pragma once

#include <stdint.h>

#include <vector>

#include "builder/engine/build_host.h"
#include "builder/engine/build_state.h"
#include "builder/engine/project_source.h"

namespace cg {

struct VolumeWriter;

enum class PassResult {
  kDone,            // finished, or stopped because the cancel flag was set
  kFailed,          // the reason has been shown (or needs no message)
  kRefused,         // the scan found something no package can hold; shown with its path
  kTooLarge,        // a file or the total is too large for a package
  kVolumeTooSmall,  // the first volume cannot hold what setup needs first
};

// Sizes are 32-bit in the package and SpaceNeeded is a signed number, so a
// file of 4 GB or more, or 2 GB or more in all, is refused here, before
// anything is written.
constexpr uint64_t kLargestFile = 0xFFFFFFFFull;
constexpr uint64_t kLargestTotal = 0x7FFFFFFFull;

// Totals the files, writes SpaceNeeded and saves the install information
// file. wizardBitmapSize is the built-in picture's size.
PassResult ScanSources(BuildHost& host, ProjectSource& project, BuildState* state,
                       uint32_t wizardBitmapSize);

// Writes the blocks through writer (created by the caller behind the runtime
// image) and appends the totals to the report. The writer is left for the
// caller to finish.
PassResult CompressPackage(BuildHost& host, ProjectSource& project, BuildState* state,
                           VolumeWriter* writer, const std::vector<uint8_t>& wizardBitmap);

}  // namespace cg
