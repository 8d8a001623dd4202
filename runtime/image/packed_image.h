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
  uint32_t flags;  // kRegionBranchesAbsolute, kRegionRelocations
};

// The region's call and jump targets were made absolute for a better
// compression; they are made relative again after inflating.
const uint32_t kRegionBranchesAbsolute = 1;

// The region holds the base relocations of the packed sections, which the
// system's loader cannot apply to bytes that are not there yet: the address
// of each 32-bit field to move, as its distance from the one before (from
// 0 for the first), in little-endian groups of 7 bits, the high bit set on
// every group but the last. It is always the first region, so that every
// other is moved as soon as it is inflated and checked. The loader's own
// relocation directory keeps only the fields of the unpacked sections.
const uint32_t kRegionRelocations = 2;

struct PackedImageTable {
  char marker[8];  // "CGZPACK1": where the packer writes the table
  uint32_t regionCount;
  uint32_t linkedBase;  // the preferred base the packed bytes were linked for
  PackedRegion regions[kMaxPackedRegions];
};

}  // namespace cg
