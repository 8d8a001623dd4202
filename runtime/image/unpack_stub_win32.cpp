// The image's first code: the runtime's code and data are kept deflated in
// the file (so that all of the runtime fits in its 65,536 bytes), and this
// stub inflates them into their sections before the runtime's own entry
// runs. It lives in sections of its own that stay as they are: one for its
// code, one for the table that the packer fills in (packed_image.h). Nothing here
// may touch the packed sections before they are inflated: no calls into
// them, no literals or jump tables of the compiler's own sections (this
// file is compiled with -fno-jump-tables and without LTO).
#include <stdint.h>
#include <stdio.h>
#include <windows.h>

#include "runtime/image/packed_image.h"
#include "runtime/image/stub_inflate.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;
extern "C" void __stdcall SetuprunEntry();

namespace cg {

// Filled in by the packer; the marker finds it in the linked image.
__attribute__((section(CG_STUB_DATA_SECTION), used)) volatile PackedImageTable packedImageTable = {
    kPackedImageMarker, 0, {}};

namespace {

// Back from the packer's absolute call and jump targets: the same scan over
// the same bytes finds the same instructions, since it skips each operand.
CG_STUB_CODE void RelativeBranches(uint8_t* code, uint32_t size, uint32_t baseRva) {
  for (uint32_t i = 0; i + 5 <= size; ++i) {
    if (code[i] != 0xE8 && code[i] != 0xE9) continue;
    uint32_t absolute = code[i + 1] | (code[i + 2] << 8) | (code[i + 3] << 16) |
                        (static_cast<uint32_t>(code[i + 4]) << 24);
    uint32_t relative = absolute - (baseRva + i + 5);
    code[i + 1] = static_cast<uint8_t>(relative);
    code[i + 2] = static_cast<uint8_t>(relative >> 8);
    code[i + 3] = static_cast<uint8_t>(relative >> 16);
    code[i + 4] = static_cast<uint8_t>(relative >> 24);
    i += 4;
  }
}

// A damaged setup file must not run half-inflated code.
CG_STUB_CODE uint32_t Adler32(const uint8_t* data, uint32_t size) {
  uint32_t a = 1, b = 0;
  for (uint32_t i = 0; i < size; ++i) {
    a = (a + data[i]) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

}  // namespace

}  // namespace cg

extern "C" __attribute__((used, section(CG_STUB_CODE_SECTION))) void __stdcall CgUnpackEntry() {
  uint8_t* base = reinterpret_cast<uint8_t*>(&__ImageBase);
  const volatile cg::PackedImageTable& table = cg::packedImageTable;
  for (uint32_t i = 0; i < table.regionCount && i < cg::kMaxPackedRegions; ++i) {
    const volatile cg::PackedRegion& region = table.regions[i];
    // The file keeps no section both writable and executable: each becomes
    // writable only while it is filled, then gets its protection back.
    DWORD protection = 0, unused = 0;
    if (!VirtualProtect(base + region.targetRva, region.targetSize, PAGE_READWRITE, &protection))
      ExitProcess(static_cast<UINT>(-1));
    if (cg::Inflate(base + region.sourceRva, region.sourceSize, base + region.targetRva,
                    region.targetSize) != 0) {
      // A damaged image cannot say anything: its texts are still packed.
      ExitProcess(static_cast<UINT>(-1));
    }
    if (region.flags & cg::kRegionBranchesAbsolute)
      cg::RelativeBranches(base + region.targetRva, region.targetSize, region.targetRva);
    if (cg::Adler32(base + region.targetRva, region.targetSize) != region.adler ||
        !VirtualProtect(base + region.targetRva, region.targetSize, protection, &unused))
      ExitProcess(static_cast<UINT>(-1));
  }
  SetuprunEntry();
}
