// The table through which the image packer tells the unpack stub what to
// inflate: each region is a raw deflate stream inside the packed section
// and the section it fills. Both sides use this one layout.
#pragma once

#include <stdint.h>

namespace cg {

const uint32_t kMaxPackedRegions = 4;

struct PackedRegion {
  uint32_t targetRva;   // the section to fill, from its start
  uint32_t targetSize;  // bytes it gets (the section's raw data before packing)
  uint32_t sourceRva;   // the deflate stream
  uint32_t sourceSize;
  uint32_t adler;  // Adler-32 of what the region must hold once inflated
  uint32_t flags;  // kRegionBranchesAbsolute
};

// The region's call and jump targets were made absolute for a better
// compression; they are made relative again after inflating.
const uint32_t kRegionBranchesAbsolute = 1;

struct PackedImageTable {
  char marker[8];  // "CGZPACK1": where the packer writes the table
  uint32_t regionCount;
  PackedRegion regions[kMaxPackedRegions];
};

}  // namespace cg
