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
__attribute__((section(CG_STUB_DATA_SECTION), used))
PackedImageTable packedImageTable = {kPackedImageMarker, 0, 0, {}};

namespace {

// A 32-bit field at any address (x86 reads and writes those whole).
typedef uint32_t __attribute__((aligned(1), may_alias)) Unaligned32;

// Back from the packer's absolute call and jump targets: the same scan over
// the same bytes finds the same instructions, since it skips each operand.
CG_STUB_CODE void RelativeBranches(uint8_t* code, uint32_t size, uint32_t baseRva) {
  for (uint32_t i = 0; i + 5 <= size; ++i) {
    if (code[i] != 0xE8 && code[i] != 0xE9) continue;
    *reinterpret_cast<Unaligned32*>(code + i + 1) -= baseRva + i + 5;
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
  const cg::PackedImageTable& table = cg::packedImageTable;
  // How far the system placed the image from where it was linked; the
  // loader moved the stub's own fields, those of the packed sections are
  // moved here once their bytes are back.
  uint32_t moved = reinterpret_cast<uint32_t>(base) - table.linkedBase;
  const uint8_t* relocations = nullptr;
  const uint8_t* relocationsEnd = nullptr;
  for (uint32_t i = 0; i < table.regionCount && i < cg::kMaxPackedRegions; ++i) {
    const cg::PackedRegion& region = table.regions[i];
    uint8_t* target = base + region.targetRva;
    uint32_t size = region.targetSize;
    // The file keeps no section both writable and executable: each becomes
    // writable only while it is filled, then gets its protection back.
    DWORD protection = 0, unused = 0;
    if (!VirtualProtect(target, size, PAGE_READWRITE, &protection) ||
        // A damaged image cannot say anything: its texts are still packed.
        cg::Inflate(base + region.sourceRva, region.sourceSize, target, size) != 0)
      ExitProcess(static_cast<UINT>(-1));
    if (region.flags & cg::kRegionBranchesAbsolute)
      cg::RelativeBranches(target, size, region.targetRva);
    if (cg::Adler32(target, size) != region.adler) ExitProcess(static_cast<UINT>(-1));
    if (region.flags & cg::kRegionRelocations) {
      relocations = target;
      relocationsEnd = target + size;
    }
    // Walked for every region, also when the image was not moved: a field
    // is only ever moved inside the region that was just checked.
    uint32_t rva = 0, step = 0, shift = 0;
    for (const uint8_t* at = relocations; at < relocationsEnd;) {
      uint8_t group = *at++;
      step |= static_cast<uint32_t>(group & 0x7F) << shift;
      shift += 7;
      if (group & 0x80) continue;
      rva += step;
      step = shift = 0;
      if (rva - region.targetRva <= size - 4)
        *reinterpret_cast<cg::Unaligned32*>(base + rva) += moved;
    }
    if (!VirtualProtect(target, size, protection, &unused)) ExitProcess(static_cast<UINT>(-1));
  }
  SetuprunEntry();
}
