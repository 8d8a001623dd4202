// The image the Windows tree made, as the builder carries it: exactly the
// module size, a GUI program that may be placed at any address, with no
// section both writable and executable, importing system DLLs only.
#include "runtime/image/runtime_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "container/format.h"
#include "runtime/image/packed_image.h"

namespace cg {
namespace {

uint32_t Le(size_t offset, size_t count) {
  uint32_t value = 0;
  for (size_t i = 0; i < count; ++i) {
    value |= static_cast<uint32_t>(kRuntimeImage[offset + i]) << (8 * i);
  }
  return value;
}

struct Section {
  std::string name;
  uint32_t virtualAddress;
  uint32_t virtualSize;
  uint32_t rawSize;
  uint32_t rawOffset;
  uint32_t characteristics;
};

class RuntimeImage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GE(kRuntimeImageSize, 1024u);
    ASSERT_EQ(Le(0, 2), 0x5A4Du);  // "MZ"
    pe_ = Le(0x3C, 4);
    ASSERT_LT(pe_ + 248u, kRuntimeImageSize);
    ASSERT_EQ(Le(pe_, 4), 0x00004550u);  // "PE\0\0"
    optional_ = pe_ + 24;
    uint32_t count = Le(pe_ + 6, 2);
    uint32_t table = optional_ + Le(pe_ + 20, 2);
    for (uint32_t i = 0; i < count; ++i) {
      uint32_t at = table + 40 * i;
      char name[9] = {};
      std::memcpy(name, kRuntimeImage + at, 8);
      sections_.push_back(
          {name, Le(at + 12, 4), Le(at + 8, 4), Le(at + 16, 4), Le(at + 20, 4), Le(at + 36, 4)});
    }
  }

  // File offset of a relative virtual address, or 0.
  uint32_t Offset(uint32_t rva) const {
    for (const Section& s : sections_) {
      if (rva >= s.virtualAddress && rva < s.virtualAddress + s.rawSize) {
        return rva - s.virtualAddress + s.rawOffset;
      }
    }
    return 0;
  }

  uint32_t pe_ = 0;
  uint32_t optional_ = 0;
  std::vector<Section> sections_;
};

TEST_F(RuntimeImage, IsExactlyTheModuleSize) { EXPECT_EQ(kRuntimeImageSize, kModuleSize); }

TEST_F(RuntimeImage, IsA32BitGuiProgramForEveryWindows) {
  EXPECT_EQ(Le(pe_ + 4, 2), 0x14Cu);     // i386
  EXPECT_EQ(Le(optional_, 2), 0x10Bu);   // PE32
  EXPECT_EQ(Le(optional_ + 68, 2), 2u);  // Windows GUI subsystem
  EXPECT_LE(Le(optional_ + 48, 2), 4u);  // subsystem version 4: the 9x family loads it
}

// Windows may place the image at any address: it asks for that and keeps
// its relocations. The loader's directory names only fields the file holds
// (it moves them before the stub runs); the packed sections' fields are the
// stub's first region, applied once they are inflated.
TEST_F(RuntimeImage, MayBePlacedAtAnyAddress) {
  EXPECT_EQ(Le(pe_ + 22, 2) & 0x0001u, 0u);        // relocations kept
  EXPECT_NE(Le(optional_ + 70, 2) & 0x0040u, 0u);  // dynamic base
  uint32_t at = Offset(Le(optional_ + 96 + 5 * 8, 4));
  uint32_t size = Le(optional_ + 100 + 5 * 8, 4);
  ASSERT_NE(at, 0u);
  ASSERT_GE(size, 12u);
  uint32_t fields = 0;
  for (uint32_t end = at + size; at < end;) {
    uint32_t page = Le(at, 4), blockSize = Le(at + 4, 4);
    ASSERT_GE(blockSize, 8u);
    ASSERT_LE(at + blockSize, end);
    for (uint32_t entry = at + 8; entry < at + blockSize; entry += 2) {
      uint32_t kind = Le(entry, 2) >> 12, rva = page + (Le(entry, 2) & 0xFFF);
      if (kind == 0) continue;  // padding
      EXPECT_EQ(kind, 3u) << "a 32-bit field";
      EXPECT_TRUE(Offset(rva) != 0 && Offset(rva + 3) == Offset(rva) + 3) << "field at " << rva;
      ++fields;
    }
    at += blockSize;
  }
  EXPECT_GT(fields, 0u);

  const unsigned char* marker =
      std::search(kRuntimeImage, kRuntimeImage + kRuntimeImageSize, "CGZPACK1", "CGZPACK1" + 8);
  ASSERT_NE(marker, kRuntimeImage + kRuntimeImageSize);
  PackedImageTable table;
  std::memcpy(&table, marker, sizeof table);
  EXPECT_EQ(table.linkedBase, Le(optional_ + 28, 4));
  ASSERT_GT(table.regionCount, 1u);
  EXPECT_EQ(table.regions[0].flags, kRegionRelocations);
  EXPECT_GT(table.regions[0].targetSize, 1000u) << "the packed code's fields";
}

TEST_F(RuntimeImage, NoSectionIsWritableAndExecutable) {
  ASSERT_FALSE(sections_.empty());
  for (const Section& s : sections_) {
    bool writable = (s.characteristics & 0x80000000u) != 0;
    bool executable = (s.characteristics & 0x20000000u) != 0;
    EXPECT_FALSE(writable && executable) << s.name;
  }
}

// Everything behind the last section's bytes is padding: zeros that the
// loader ignores.
TEST_F(RuntimeImage, IsPaddedWithZeros) {
  uint32_t end = 0;
  for (const Section& s : sections_) {
    if (s.rawSize > 0) end = std::max(end, s.rawOffset + s.rawSize);
  }
  ASSERT_GT(end, 0u);
  ASSERT_LE(end, kRuntimeImageSize);
  for (uint32_t i = end; i < kRuntimeImageSize; ++i) {
    ASSERT_EQ(kRuntimeImage[i], 0) << "at " << i;
  }
}

// Only DLLs that every target system has: the image runs before anything
// is installed.
TEST_F(RuntimeImage, ImportsSystemDllsOnly) {
  const char* const allowed[] = {"kernel32.dll", "user32.dll", "gdi32.dll",    "advapi32.dll",
                                 "shell32.dll",  "ole32.dll",  "oleaut32.dll", "comctl32.dll",
                                 "comdlg32.dll", "msvcrt.dll", "version.dll"};
  uint32_t importRva = Le(optional_ + 104, 4);
  uint32_t at = Offset(importRva);
  ASSERT_NE(at, 0u);
  std::vector<std::string> names;
  for (; Le(at + 12, 4) != 0; at += 20) {
    uint32_t nameAt = Offset(Le(at + 12, 4));
    ASSERT_NE(nameAt, 0u);
    std::string name(reinterpret_cast<const char*>(kRuntimeImage + nameAt));
    for (char& c : name) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    names.push_back(name);
  }
  EXPECT_FALSE(names.empty());
  for (const std::string& name : names) {
    bool known = false;
    for (const char* a : allowed) known = known || name == a;
    EXPECT_TRUE(known) << name;
  }
}

}  // namespace
}  // namespace cg
