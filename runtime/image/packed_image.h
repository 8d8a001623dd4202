// The table through which the image packer tells the unpack stub what to
// inflate: each region is a raw deflate stream inside the packed section
// and the section it fills. Both sides use this one layout: the stub's
// table is this struct, and the packer writes its fields at their offsets.
#pragma once

#include <stdint.h>

// The stub's own sections, which the packer leaves as they are, and the
// section the packer adds for the deflated streams.
#define CG_STUB_CODE_SECTION ".cgz"
#define CG_STUB_DATA_SECTION ".cgzd"
#define CG_PACKED_SECTION ".cgzp"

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

// Where the packer finds the table in the linked image.
struct PackedImageMarker {
  char bytes[8];
};
constexpr PackedImageMarker kPackedImageMarker = {{'C', 'G', 'Z', 'P', 'A', 'C', 'K', '1'}};

struct PackedImageTable {
  PackedImageMarker marker;
  uint32_t regionCount;
  uint32_t linkedBase;  // the preferred base the packed bytes were linked for
  PackedRegion regions[kMaxPackedRegions];
};

// The packer is built for the host: the layout must not depend on it.
static_assert(sizeof(PackedRegion) == 24, "six 32-bit fields, no padding");
static_assert(sizeof(PackedImageTable) == 8 + 4 + 4 + kMaxPackedRegions * sizeof(PackedRegion),
              "marker, count, base and regions, no padding");

}  // namespace cg
