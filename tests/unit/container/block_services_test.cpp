/*
 * Writes small packages to disk, reads them back block by block through a PackageReader, and
 * checks what reaches a file or memory. Opening leaves the reader on the first block and NextBlock
 * moves it on, so the loops call it between blocks and not before the first. The damage tests
 * patch bytes of a finished package at offsets counted from its head, then expect a failure that
 * hands over nothing. The volume prompt is state outside the reader, so the test that sets it also
 * clears it.
 */
#include "runtime/block_services.h"

#include <string.h>

#include <gtest/gtest.h>

#include "container/format.h"
#include "platform/file_time.h"
#include "tests/support/package_fixture.h"

namespace cg {
namespace test {
namespace {

// Offset in setup.exe of the first block's header, right after the module and the package header.
// The tests patch it by fixed steps: the tag starts at 0 and the stored CRC lies at 12.
const uint32_t kHead = kModuleSize + kPackageHeaderSize;

// Progress callback: adds up the piece sizes, so a total equal to the block's size shows that no
// piece was left out or reported twice.
void AddPiece(uint32_t bytes, void* context) { *static_cast<uint64_t*>(context) += bytes; }

TEST(ExtractBlockToFile, WritesEveryBlockWithItsSize) {
  std::string folder = CaseFolder();
  std::string setup = Join(folder, "setup.exe");
  PackageSpec spec;
  spec.volumeSize = 90000;
  spec.blocks = MixedBlocks();
  ASSERT_TRUE(WritePackage(setup, spec));
  PackageReader* r = OpenPackage(setup.c_str(), kModuleSize);
  ASSERT_NE(nullptr, r);
  Bytes buffer(kIoBufferSize);
  for (size_t i = 0; i < spec.blocks.size(); ++i) {
    SCOPED_TRACE(spec.blocks[i].name);
    if (i > 0) {
      ASSERT_EQ(kNextBlockOk, NextBlock(r));
    }
    std::string target = Join(folder, "out" + std::to_string(i));
    uint64_t reported = 0;
    // Starts as a fault so that kExtractNoFault afterwards proves the call sets the value on
    // success too.
    ExtractFault fault = kExtractCorrupt;
    int64_t written = ExtractBlockToFile(r, target.c_str(), buffer.data(), kIoBufferSize, AddPiece,
                                         &reported, &fault);
    EXPECT_EQ(static_cast<int64_t>(spec.blocks[i].data.size()), written);
    EXPECT_EQ(kExtractNoFault, fault);
    EXPECT_EQ(spec.blocks[i].data.size(), reported);
    EXPECT_TRUE(ReadWhole(target) == spec.blocks[i].data);
  }
  ClosePackage(r);
}

// The block time is a packed DOS value. The high half 0x5A8C holds 45 years after 1980, month 4
// and day 12; the low half 0x6123 holds hour 12, minute 9 and 3 steps of two seconds. The file's
// own time is finer than that, so converting it back must give exactly the same number.
TEST(ExtractBlockToFile, FileGetsTheBlockTime) {
  std::string folder = CaseFolder();
  std::string setup = Join(folder, "setup.exe");
  PackageSpec spec;
  spec.blocks = {{"Src\\a.txt", Pattern(300, 1, false), 0x5A8C6123}};  // 2025-04-12 12:09:06
  ASSERT_TRUE(WritePackage(setup, spec));
  PackageReader* r = OpenPackage(setup.c_str(), kModuleSize);
  ASSERT_NE(nullptr, r);
  std::string target = Join(folder, "a.txt");
  Bytes buffer(kIoBufferSize);
  // The callback, its context and the fault pointer may all be null.
  ASSERT_EQ(300, ExtractBlockToFile(r, target.c_str(), buffer.data(), kIoBufferSize, nullptr,
                                    nullptr, nullptr));
  ClosePackage(r);
  FileTime written = 0;
  ASSERT_TRUE(FileLastWriteTime(target.c_str(), &written));
  uint32_t dos = 0;
  ASSERT_TRUE(DosTimeFromFileTime(written, &dos));
  EXPECT_EQ(0x5A8C6123u, dos);
}

// The old file has 50000 bytes and the block 100, so a write that did not cut the file first would
// leave 49900 old bytes behind the new ones.
TEST(ExtractBlockToFile, ReplacesALongerFile) {
  std::string folder = CaseFolder();
  std::string setup = Join(folder, "setup.exe");
  std::string target = Join(folder, "target.txt");
  WriteWhole(target, Pattern(50000, 9, true));
  PackageSpec spec;
  spec.blocks = {{"CGII", Pattern(100, 1, false)}};
  ASSERT_TRUE(WritePackage(setup, spec));
  PackageReader* r = OpenPackage(setup.c_str(), kModuleSize);
  ASSERT_NE(nullptr, r);
  Bytes buffer(kIoBufferSize);
  EXPECT_EQ(100, ExtractBlockToFile(r, target.c_str(), buffer.data(), kIoBufferSize, nullptr,
                                    nullptr, nullptr));
  EXPECT_TRUE(ReadWhole(target) == spec.blocks[0].data);
  ClosePackage(r);
}

// Each fault of the package leaves no partial file behind.
TEST(ExtractBlockToFile, FaultsDeleteThePartialFile) {
  struct Case {
    const char* label;
    // Damages the joined package bytes of a package whose only block is
    // stored (so its data bytes are the file's bytes at known places).
    void (*damage)(const std::string& setup, size_t dataStart, size_t dataEnd);
    bool prompt;
  } cases[] = {
      {"CRC mismatch in the last bytes",
       [](const std::string& s, size_t, size_t end) {
         Bytes b = ReadWhole(VolumeName(s, 1));
         // Counted back from the end of the block in the joined package: 5 bytes for the empty
         // final stored block, 1 to reach the last data byte, and 80000 for the bytes that lie in
         // setup.exe, since b holds only volume 1. Stored data with a flipped bit still inflates,
         // so only the CRC at the end can show the damage.
         size_t last = end - 5 - 1 - 80000;  // the last data byte, before the final block
         b[last] ^= 0x40;
         WriteWhole(VolumeName(s, 1), b);
       },
       false},
      {"truncated volume",
       [](const std::string& s, size_t, size_t) {
         Bytes b = ReadWhole(VolumeName(s, 1));
         b.resize(b.size() / 2);
         WriteWhole(VolumeName(s, 1), b);
       },
       false},
      {"missing volume", [](const std::string& s, size_t, size_t) { Remove(VolumeName(s, 1)); },
       false},
      {"broken stream",
       [](const std::string& s, size_t start, size_t) {
         Bytes b = ReadWhole(s);
         b[start] = 0x07;  // block type 3 does not exist
         WriteWhole(s, b);
       },
       false},
      {"cancelled prompt", [](const std::string&, size_t, size_t) {}, true},
      {"block tag",
       [](const std::string& s, size_t, size_t) {
         Bytes b = ReadWhole(s);
         // A wrong letter in the tag does not stop OpenPackage; the fault is met when the block is
         // extracted.
         b[kHead + 1] = 'g';
         WriteWhole(s, b);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string folder = CaseFolder();
    std::string setup = Join(folder, "setup.exe");
    PackageSpec spec;
    spec.sink = StoredDeflateSink();
    // The 40000-byte block begins in setup.exe and ends in volume 1, so a fault in volume 1 is met
    // in the middle of the block's data.
    spec.volumeSize = 80000;
    spec.blocks = {{"Src\\app.exe", Pattern(40000, 1, true)}};
    std::vector<BlockPlace> places;
    ASSERT_TRUE(WritePackage(setup, spec, &places));
    // A block header has 29 fixed bytes and then the name. Src\app.exe has 11, so the stream
    // starts 40 bytes after kHead.
    size_t dataStart = kHead + 29 + spec.blocks[0].name.size();
    c.damage(setup, dataStart, static_cast<size_t>(places[0].end));
    // A prompt that returns 1 cancels: both volumes are there and whole, yet the extraction must
    // fail. The plus turns the lambda into a plain function pointer.
    SetVolumePrompt(c.prompt ? +[](const char*, unsigned) { return 1; } : nullptr);
    PackageReader* r = OpenPackage(setup.c_str(), kModuleSize);
    // Opening succeeds in each case, even with volume 1 missing, so the fault is left for the
    // extraction to find.
    ASSERT_NE(nullptr, r);
    std::string target = Join(folder, "app.exe");
    Bytes buffer(kIoBufferSize);
    uint64_t reported = 0;
    // Starts as the opposite of what is expected, so a call that fails without setting it is
    // noticed.
    ExtractFault fault = kExtractNoFault;
    EXPECT_EQ(-1, ExtractBlockToFile(r, target.c_str(), buffer.data(), kIoBufferSize, AddPiece,
                                     &reported, &fault));
    EXPECT_EQ(kExtractCorrupt, fault);
    EXPECT_FALSE(Exists(target));
    ClosePackage(r);
    SetVolumePrompt(nullptr);
  }
}

TEST(ExtractBlockToFile, TargetThatCannotBeCreated) {
  std::string folder = CaseFolder();
  std::string setup = Join(folder, "setup.exe");
  PackageSpec spec;
  spec.blocks = {{"CGII", Pattern(100, 1, false)}};
  ASSERT_TRUE(WritePackage(setup, spec));
  PackageReader* r = OpenPackage(setup.c_str(), kModuleSize);
  ASSERT_NE(nullptr, r);
  Bytes buffer(kIoBufferSize);
  ExtractFault fault = kExtractNoFault;
  // The missing folder is not made for the caller. Creating the file fails, and that has a fault
  // value of its own, apart from a damaged package.
  std::string target = Join(folder, "no such folder\\a.txt");
  EXPECT_EQ(-1, ExtractBlockToFile(r, target.c_str(), buffer.data(), kIoBufferSize, nullptr,
                                   nullptr, &fault));
  EXPECT_EQ(kExtractCreateFailed, fault);
  // The block is still there to be read into another place.
  std::string other = Join(folder, "a.txt");
  EXPECT_EQ(100, ExtractBlockToFile(r, other.c_str(), buffer.data(), kIoBufferSize, nullptr,
                                    nullptr, &fault));
  ClosePackage(r);
}

// A new target is written whole with the block's time; one that is there
// already is left as it was, and the block is still whole for the caller's
// other way of writing it.
TEST(ExtractBlockToNewFile, WritesNewTargetsAndLeavesExistingOnes) {
  std::string folder = CaseFolder();
  std::string setup = Join(folder, "setup.exe");
  PackageSpec spec;
  spec.blocks = {{"Src\\a.txt", Pattern(70000, 1, true), 0x5A8C6123},
                 {"Src\\b.txt", Pattern(300, 2, false), 0x5A8C6123}};
  ASSERT_TRUE(WritePackage(setup, spec));
  PackageReader* r = OpenPackage(setup.c_str(), kModuleSize);
  ASSERT_NE(nullptr, r);
  Bytes buffer(kIoBufferSize);
  std::string fresh = Join(folder, "a.txt");
  uint64_t reported = 0;
  ExtractFault fault = kExtractCorrupt;
  EXPECT_EQ(70000, ExtractBlockToNewFile(r, fresh.c_str(), buffer.data(), kIoBufferSize, AddPiece,
                                         &reported, &fault));
  EXPECT_EQ(kExtractNoFault, fault);
  EXPECT_EQ(70000u, reported);
  EXPECT_TRUE(ReadWhole(fresh) == spec.blocks[0].data);
  FileTime written = 0;
  uint32_t dos = 0;
  ASSERT_TRUE(FileLastWriteTime(fresh.c_str(), &written));
  ASSERT_TRUE(DosTimeFromFileTime(written, &dos));
  EXPECT_EQ(0x5A8C6123u, dos);

  ASSERT_EQ(kNextBlockOk, NextBlock(r));
  std::string there = Join(folder, "b.txt");
  WriteWhole(there, Pattern(10, 3, false));
  // The refusal must not use up the block: the next call expects all 300 bytes from it, this time
  // over the 10 bytes already there.
  EXPECT_EQ(-1, ExtractBlockToNewFile(r, there.c_str(), buffer.data(), kIoBufferSize, nullptr,
                                      nullptr, &fault));
  EXPECT_EQ(kExtractTargetThere, fault);
  EXPECT_TRUE(ReadWhole(there) == Pattern(10, 3, false));
  EXPECT_EQ(300, ExtractBlockToFile(r, there.c_str(), buffer.data(), kIoBufferSize, nullptr,
                                    nullptr, &fault));
  EXPECT_TRUE(ReadWhole(there) == spec.blocks[1].data);
  ClosePackage(r);
}

TEST(LoadBlockToMemory, WholeBlocksAsBytesAndAsText) {
  std::string setup = Join(CaseFolder(), "setup.exe");
  PackageSpec spec;
  spec.volumeSize = 70000;
  spec.blocks = {
      {"CGII", Pattern(5000, 1, false)}, {"CGWB", Pattern(60000, 2, true)}, {"CGLI", Bytes()}};
  ASSERT_TRUE(WritePackage(setup, spec));
  PackageReader* r = OpenPackage(setup.c_str(), kModuleSize);
  ASSERT_NE(nullptr, r);
  for (size_t i = 0; i < spec.blocks.size(); ++i) {
    SCOPED_TRACE(spec.blocks[i].name);
    if (i > 0) {
      ASSERT_EQ(kNextBlockOk, NextBlock(r));
    }
    // Blocks 0 and 2 are loaded as text and block 1 as bytes. Text gets a zero byte after the
    // data, which the length does not count.
    int asText = i != 1;
    // A nonzero start shows that the empty block really sets its length to 0.
    uint32_t length = 12345;
    uint8_t* memory = LoadBlockToMemory(r, asText, &length);
    // The empty block gives memory as well, so null can stand for failure alone.
    ASSERT_NE(nullptr, memory);
    EXPECT_EQ(spec.blocks[i].data.size(), length);
    EXPECT_TRUE(Bytes(memory, memory + length) == spec.blocks[i].data);
    if (asText) {
      EXPECT_EQ(0, memory[length]);
    }
    // The memory belongs to the caller and goes back through FreeBlockMemory, not with the reader.
    FreeBlockMemory(memory);
  }
  ClosePackage(r);
}

TEST(LoadBlockToMemory, ChecksumMismatchGivesNothing) {
  std::string setup = Join(CaseFolder(), "setup.exe");
  PackageSpec spec;
  spec.blocks = {{"CGLI", Pattern(5000, 1, false)}};
  ASSERT_TRUE(WritePackage(setup, spec));
  Bytes b = ReadWhole(setup);
  // Flips the lowest bit of the stored CRC and leaves the data alone. The block still inflates,
  // but the load must give null rather than bytes that failed the check.
  PutLe32(&b, kHead + 12, Le32(b, kHead + 12) ^ 1);
  WriteWhole(setup, b);
  PackageReader* r = OpenPackage(setup.c_str(), kModuleSize);
  ASSERT_NE(nullptr, r);
  EXPECT_EQ(nullptr, LoadBlockToMemory(r, 1, nullptr));
  ClosePackage(r);
}

}  // namespace
}  // namespace test
}  // namespace cg
