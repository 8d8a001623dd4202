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
  uint32_t flags;  // kRegionBranchesAbsolute
};

// The region's call and jump targets were made absolute for a better
// compression; they are made relative again after inflating.
const uint32_t kRegionBranchesAbsolute = 1;

// Where the packer finds the table in the linked image.
struct PackedImageMarker {
  char bytes[8];
};
constexpr PackedImageMarker kPackedImageMarker = {{'C', 'G', 'Z', 'P', 'A', 'C', 'K', '1'}};

struct PackedImageTable {
  PackedImageMarker marker;
  uint32_t regionCount;
  PackedRegion regions[kMaxPackedRegions];
};

// The packer is built for the host: the layout must not depend on it.
static_assert(sizeof(PackedRegion) == 24, "six 32-bit fields, no padding");
static_assert(sizeof(PackedImageTable) == 8 + 4 + kMaxPackedRegions * sizeof(PackedRegion),
              "marker, count and regions, no padding");

}  // namespace cg
