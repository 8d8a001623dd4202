/*
 * Checks the volume writer by comparing the files it leaves on disk with sizes and header fields
 * worked out independently. Most tests go through WritePackage; the later ones call the writer
 * directly, in the order CreateVolumeWriter, BeginBlock, WriteBlockData, EndBlock,
 * FinishVolumeWriter. Block headers and the package header hold values known only after the data
 * has passed, so they are patched afterwards, possibly in a volume already left behind. A fault
 * makes the calls after it fail too, and the package header then stays zero.
 */
#include "container/volume_writer.h"

#include <string.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include "container/format.h"
#include "tests/support/package_fixture.h"

namespace cg {
namespace test {
namespace {

// Offset of the first block header and, as nothing but the module and the package header comes
// before it, also the smallest volume size the writer accepts.
const uint32_t kHead = kModuleSize + kPackageHeaderSize;

// Size of a block written through the stored sink in calls of pieceSize
// bytes: each call becomes stored blocks of at most 65,535 bytes with a
// 5-byte header each, and the stream ends with an empty final block.
uint64_t StoredBlockSize(const std::string& name, uint64_t dataSize, uint32_t pieceSize) {
  // Rounds up: 0 bytes need no stored block, 65,535 need one and 65,536 need two.
  auto blocksOf = [](uint64_t n) { return (n + 65534) / 65535; };
  // Full calls plus the rest: 40,000 bytes in calls of 16,384 are two full calls and one of 7,232,
  // so three stored blocks.
  uint64_t stored = (dataSize / pieceSize) * blocksOf(pieceSize) + blocksOf(dataSize % pieceSize);
  // For "CGWB" with 10 bytes of data this gives 29 + 4 + 10 + 5 + 5 = 53.
  return kBlockHeaderFixedSize + name.size() + dataSize + 5 * stored + 5;
}

BlockSpec Block(const std::string& name, Bytes data, uint32_t time = 0) {
  BlockSpec b;
  b.name = name;
  b.data = std::move(data);
  b.dosTime = time;
  return b;
}

TEST(VolumeWriter, SingleVolumeHeaderAndBlockBytes) {
  std::string setup = Join(CaseFolder(), "setup.exe");
  PackageSpec spec;
  BlockSpec block = Block("CGII", Pattern(5000, 9, false), 0x5A8C6123);
  block.versionHigh = 0x00050001;
  block.versionLow = 0x00020003;
  spec.blocks = {block};
  ASSERT_TRUE(WritePackage(setup, spec));

  Bytes file = ReadWhole(setup);
  // Makes sure the fixed header and the four-byte name are there before they are indexed.
  ASSERT_GT(file.size(), kHead + 33);
  EXPECT_EQ(0, memcmp(&file[kModuleSize], "CGAH", 4));
  EXPECT_EQ(file.size(), Le32(file, kModuleSize + 4));
  // A package that is not split carries this value in place of a volume size.
  EXPECT_EQ(0xFFFFFFFFu, Le32(file, kModuleSize + 8));
  // The volume count is a single byte, so the block count behind it starts at the odd offset 13.
  EXPECT_EQ(1, file[kModuleSize + 12]);
  EXPECT_EQ(1u, Le32(file, kModuleSize + 13));
  EXPECT_FALSE(Exists(VolumeName(setup, 1)));

  size_t h = kHead;
  EXPECT_EQ(0, memcmp(&file[h], "CGFH", 4));
  EXPECT_EQ(5000u, Le32(file, h + 4));
  uint32_t compressed = Le32(file, h + 8);
  EXPECT_EQ(crc32(0, block.data.data(), 5000), Le32(file, h + 12));
  EXPECT_EQ(0x5A8C6123u, Le32(file, h + 16));
  EXPECT_EQ(0x00050001u, Le32(file, h + 20));
  EXPECT_EQ(0x00020003u, Le32(file, h + 24));
  EXPECT_EQ(4, file[h + 28]);
  EXPECT_EQ(0, memcmp(&file[h + 29], "CGII", 4));
  // 29 fixed bytes and 4 of name make 33; the file has to end exactly with the compressed data.
  ASSERT_EQ(file.size(), h + 33 + compressed);
  Bytes inflated;
  size_t used = 0;
  ASSERT_TRUE(RawInflate(&file[h + 33], compressed, &inflated, &used));
  // The inflater must use up all the compressed bytes. A smaller number would mean that the stated
  // size covers bytes behind the end of the stream.
  EXPECT_EQ(compressed, used);
  EXPECT_EQ(block.data, inflated);
}

TEST(VolumeWriter, EmptyBlockOfEachSink) {
  // A block without data still has a stream. For the stored sink it is just the closing empty
  // block, the last 5 bytes that StoredBlockSize adds.
  struct Case {
    const char* label;
    const DeflateSink* sink;
    Bytes stream;
  } cases[] = {
      {"zlib", ZlibDeflateSink(), {0x03, 0x00}},
      {"stored", StoredDeflateSink(), {0x01, 0x00, 0x00, 0xFF, 0xFF}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string setup = Join(CaseFolder(), "setup.exe");
    PackageSpec spec;
    spec.sink = c.sink;
    spec.blocks = {Block("Src\\empty\\", Bytes())};
    ASSERT_TRUE(WritePackage(setup, spec));
    Bytes file = ReadWhole(setup);
    size_t h = kHead;
    // The name has 10 bytes, so the stream starts at 29 + 10 = 39 behind the header start.
    ASSERT_EQ(file.size(), h + 29 + 10 + c.stream.size());
    EXPECT_EQ(0u, Le32(file, h + 4));
    EXPECT_EQ(c.stream.size(), Le32(file, h + 8));
    EXPECT_EQ(0u, Le32(file, h + 12));
    EXPECT_EQ(c.stream, Bytes(file.begin() + h + 39, file.end()));
  }
}

TEST(VolumeWriter, StoredSinkStreamInflatesForEveryPieceSize) {
  // The sizes sit around the limit of a stored block: 65,535 bytes in one call fit into one, while
  // 65,536 in one call need a second for the last byte. 70,000 bytes in pieces of 7 make 10,000
  // tiny blocks.
  struct Case {
    size_t size;
    uint32_t piece;
  } cases[] = {{1, 1},          {65535, 65535},   {65536, 65536},
               {200000, 16384}, {200000, 100000}, {70000, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " in pieces of " << c.piece);
    std::string setup = Join(CaseFolder(), "setup.exe");
    PackageSpec spec;
    spec.sink = StoredDeflateSink();
    spec.pieceSize = c.piece;
    spec.blocks = {Block("CGUI", Pattern(c.size, 3, true))};
    ASSERT_TRUE(WritePackage(setup, spec));
    Bytes file = ReadWhole(setup);
    uint32_t compressed = Le32(file, kHead + 8);
    ASSERT_EQ(file.size(), kHead + 33 + compressed);
    Bytes inflated;
    size_t used = 0;
    ASSERT_TRUE(RawInflate(&file[kHead + 33], compressed, &inflated, &used));
    EXPECT_EQ(compressed, used);
    EXPECT_EQ(spec.blocks[0].data, inflated);
  }
}

// Volumes split at exactly the sizes the layout gives, with stored blocks so
// that every byte position is known in advance.
TEST(VolumeWriter, ThreeMillionBytesOnFloppyVolumes) {
  const uint64_t kTotal = 3000000;
  std::string name = "data";
  // The data size L with kHead + size of one stored block == kTotal.
  uint64_t data = 0;
  // The size of a block cannot simply be solved for the data length, since a new stored block adds
  // 5 bytes at a time. One more byte of data adds 1 or 6 to the total, so a total can be stepped
  // over; the check for 0 below catches that.
  for (uint64_t l = kTotal - kHead - 300000; l < kTotal; ++l) {
    if (kHead + StoredBlockSize(name, l, 16384) == kTotal) {
      data = l;
      break;
    }
  }
  ASSERT_NE(0u, data);
  std::string setup = Join(CaseFolder(), "setup.exe");
  PackageSpec spec;
  // The search assumed calls of 16,384 bytes, so the piece size left at its default here has to
  // agree with it.
  spec.sink = StoredDeflateSink();
  spec.volumeSize = kVolume144M;
  spec.blocks = {Block(name, Pattern(data, 1, true))};
  ASSERT_TRUE(WritePackage(setup, spec));

  EXPECT_EQ(1457664, Length(setup));
  EXPECT_EQ(1457664, Length(VolumeName(setup, 1)));
  // 3,000,000 - 2 * 1,457,664 = 84,672 bytes are left for the third volume.
  EXPECT_EQ(84672, Length(VolumeName(setup, 2)));
  EXPECT_FALSE(Exists(VolumeName(setup, 3)));
  Bytes head = ReadWhole(setup);
  EXPECT_EQ(3000000u, Le32(head, kModuleSize + 4));
  EXPECT_EQ(1457664u, Le32(head, kModuleSize + 8));
  EXPECT_EQ(3, head[kModuleSize + 12]);
}

TEST(VolumeWriter, DataEndingAtAVolumeBoundaryLeavesNoEmptyVolume) {
  std::string name = "Misc1";
  for (uint32_t volumes : {1u, 2u}) {
    SCOPED_TRACE(testing::Message() << volumes << " volumes");
    // Choose the volume size so that the package fills the volumes exactly.
    uint64_t size = kHead + StoredBlockSize(name, 100000, 200000);  // two stored blocks
    // An odd total could not fill two equal volumes, and the test would lose its point.
    ASSERT_EQ(0u, size % volumes);
    std::string setup = Join(CaseFolder(), "setup.exe");
    PackageSpec spec;
    spec.sink = StoredDeflateSink();
    spec.pieceSize = 200000;
    spec.volumeSize = static_cast<uint32_t>(size / volumes);
    spec.blocks = {Block(name, Pattern(100000, 4, true))};
    ASSERT_TRUE(WritePackage(setup, spec));
    for (uint32_t k = 0; k < volumes; ++k) EXPECT_EQ(spec.volumeSize, Length(VolumeName(setup, k)));
    // The next volume must not be created until there is a byte to put into it.
    EXPECT_FALSE(Exists(VolumeName(setup, volumes)));
    Bytes head = ReadWhole(setup);
    EXPECT_EQ(size, Le32(head, kModuleSize + 4));
    EXPECT_EQ(volumes, head[kModuleSize + 12]);
  }
}

TEST(VolumeWriter, HeaderAtTheEndOfAFullVolumeStartsTheNextOne) {
  std::string first = "CGII";
  // 29 + 4 + 3,000 + 10 = 3,043 bytes behind kHead; as the volume size this leaves no room for
  // even one byte of the second header.
  uint64_t firstEnd = kHead + StoredBlockSize(first, 3000, 16384);
  std::string setup = Join(CaseFolder(), "setup.exe");
  PackageSpec spec;
  spec.sink = StoredDeflateSink();
  spec.volumeSize = static_cast<uint32_t>(firstEnd);
  BlockSpec second = Block("CGWB", Pattern(10, 2, true), 0x12345678);
  spec.blocks = {Block(first, Pattern(3000, 1, true)), second};
  ASSERT_TRUE(WritePackage(setup, spec));

  EXPECT_EQ(firstEnd, static_cast<uint64_t>(Length(setup)));
  Bytes next = ReadWhole(VolumeName(setup, 1));
  ASSERT_EQ(StoredBlockSize("CGWB", 10, 16384), next.size());
  EXPECT_EQ(0, memcmp(next.data(), "CGFH", 4));
  EXPECT_EQ(10u, Le32(next, 4));
  // The compressed size leaves out header and name: 5 + 10 + 5 = 20.
  EXPECT_EQ(20u, Le32(next, 8));
  EXPECT_EQ(crc32(0, second.data.data(), 10), Le32(next, 12));
  EXPECT_EQ(0x12345678u, Le32(next, 16));
  EXPECT_EQ(2, ReadWhole(setup)[kModuleSize + 12]);
}

// A header split at every byte of its fixed part and of its name: the patch
// follows it into the next volume, and the earlier volume keeps its length.
TEST(VolumeWriter, HeaderSplitAtEveryByteIsPatchedInBothVolumes) {
  std::string first = "CGII";
  std::string name = "Src\\a.txt";
  uint64_t secondStart = kHead + StoredBlockSize(first, 500, 16384);
  BlockSpec second = Block(name, Pattern(40000, 8, true), 0x5A8C6000);
  second.versionHigh = 0x00010002;
  second.versionLow = 0x00030004;
  // Fixed part and name are 29 + 9 = 38 bytes, so the splits run from 1 to 37. A split at 0 or 38
  // would not cut the header.
  for (uint32_t split = 1; split < kBlockHeaderFixedSize + name.size(); ++split) {
    SCOPED_TRACE(testing::Message() << "split after byte " << split);
    std::string setup = Join(CaseFolder(), "setup.exe");
    PackageSpec spec;
    spec.sink = StoredDeflateSink();
    spec.volumeSize = static_cast<uint32_t>(secondStart + split);
    spec.blocks = {Block(first, Pattern(500, 1, true)), second};
    ASSERT_TRUE(WritePackage(setup, spec));
    // Patching the sizes and the CRC must overwrite bytes in place. A part of the header that
    // belongs in volume 1 but was written here would make the setup file longer.
    ASSERT_EQ(spec.volumeSize, Length(setup));
    // Joined together, the volumes read like an unsplit package, so the same offsets serve for
    // every split.
    Bytes all = JoinVolumes(setup);
    ASSERT_EQ(secondStart + StoredBlockSize(name, 40000, 16384), all.size());
    size_t h = static_cast<size_t>(secondStart);
    EXPECT_EQ(0, memcmp(&all[h], "CGFH", 4));
    EXPECT_EQ(40000u, Le32(all, h + 4));
    EXPECT_EQ(StoredBlockSize(name, 40000, 16384) - 29 - name.size(), Le32(all, h + 8));
    EXPECT_EQ(crc32(0, second.data.data(), 40000), Le32(all, h + 12));
    EXPECT_EQ(0x5A8C6000u, Le32(all, h + 16));
    EXPECT_EQ(0x00010002u, Le32(all, h + 20));
    EXPECT_EQ(0x00030004u, Le32(all, h + 24));
    EXPECT_EQ(name.size(), all[h + 28]);
    EXPECT_EQ(name, std::string(all.begin() + h + 29, all.begin() + h + 29 + name.size()));
  }
}

// A block whose header is in the setup file and whose data runs through two
// more volumes: the header is patched in the first file, which keeps its
// length, and the package header counts every byte.
TEST(VolumeWriter, PatchReopensAnEarlierVolume) {
  std::string setup = Join(CaseFolder(), "setup.exe");
  PackageSpec spec;
  spec.sink = StoredDeflateSink();
  spec.volumeSize = 100000;
  BlockSpec big = Block("Src\\big.bin", Pattern(150000, 5, true));
  spec.blocks = {Block("CGII", Pattern(100, 1, false)), big};
  std::vector<BlockPlace> places;
  ASSERT_TRUE(WritePackage(setup, spec, &places));
  EXPECT_EQ(100000, Length(setup));
  EXPECT_EQ(100000, Length(VolumeName(setup, 1)));
  Bytes all = JoinVolumes(setup);
  // The places are offsets into the whole package, not into one volume, so the last end equals the
  // joined length.
  EXPECT_EQ(all.size(), places[1].end);
  EXPECT_EQ(all.size(), Le32(all, kModuleSize + 4));
  EXPECT_EQ(3, all[kModuleSize + 12]);
  size_t h = static_cast<size_t>(places[1].headerStart);
  // The fixed part of the header lies wholly in the setup file, while EndBlock runs when the
  // writer is already in a later volume. The patch therefore has to go back to the first file.
  ASSERT_LT(h + 29, 100000u);
  EXPECT_EQ(0, memcmp(&all[h], "CGFH", 4));
  EXPECT_EQ(150000u, Le32(all, h + 4));
  EXPECT_EQ(crc32(0, big.data.data(), 150000), Le32(all, h + 12));
  uint32_t compressed = Le32(all, h + 8);
  Bytes inflated;
  ASSERT_TRUE(RawInflate(&all[h + 29 + big.name.size()], compressed, &inflated, nullptr));
  EXPECT_EQ(big.data, inflated);
}

TEST(VolumeWriter, ExistingVolumeFilesAreReplaced) {
  std::string setup = Join(CaseFolder(), "setup.exe");
  // An old file longer than the new volume: if it were overwritten without being emptied, its
  // length would stay at 300,000.
  WriteWhole(VolumeName(setup, 1), Pattern(300000, 1, true));
  PackageSpec spec;
  spec.sink = StoredDeflateSink();
  spec.volumeSize = 70000;
  spec.blocks = {Block("CGII", Pattern(6000, 1, true))};
  ASSERT_TRUE(WritePackage(setup, spec));
  // 29 + 4 + 6,000 + 10 = 6,043 bytes of block follow kHead; what exceeds 70,000 is the expected
  // length of volume 1.
  EXPECT_EQ(kHead + StoredBlockSize("CGII", 6000, 16384) - 70000,
            static_cast<uint64_t>(Length(VolumeName(setup, 1))));
}

// 255 volume files are the most the one-byte count can describe.
TEST(VolumeWriter, TheTwoHundredFiftySixthVolumeIsRefused) {
  const uint32_t kVolume = kHead;  // the smallest volume the header fits into
  std::string name = "x";
  // Both runs build the same package except for one byte of data, so the pair pins down the limit
  // itself.
  for (int extra : {0, 1}) {
    SCOPED_TRACE(extra ? "one byte too many" : "exactly 255 volumes");
    std::string setup = Join(CaseFolder(), "setup.exe");
    WriteWhole(setup, Pattern(kModuleSize, 1, true));
    VolumeWriter* w = CreateVolumeWriter(setup.c_str(), kModuleSize, kVolume, StoredDeflateSink());
    ASSERT_NE(nullptr, w);
    ASSERT_EQ(0, BeginBlock(w, name.c_str(), 0, kNoVersion, kNoVersion));
    // Fill 254 further volumes completely: stored pieces of 16,379 bytes
    // take 16,384 bytes each.
    uint64_t room = uint64_t(kVolume) * 255 - kHead - 29 - name.size() - 5 + extra;
    Bytes piece = Pattern(16379, 2, true);
    int result = 0;
    while (room >= 16384 && result == 0) {
      result = WriteBlockData(w, piece.data(), 16379);
      room -= 16384;
    }
    ASSERT_EQ(0, result);
    // The last piece also spends 5 bytes on its header, so more than 5 must be left. At most
    // 16,383 can be, which asks for 16,378 bytes and stays within the piece buffer.
    ASSERT_GT(room, 5u);
    result = WriteBlockData(w, piece.data(), static_cast<uint32_t>(room - 5));
    // The refusal may come from the write or only from EndBlock, depending on when buffered bytes
    // reach the files, so both results are taken together.
    if (result == 0) result = EndBlock(w);
    if (extra) {
      EXPECT_EQ(-1, result);
      EXPECT_EQ(kWriterTooManyVolumes, WriterLastFault(w));
      // The writer stays on the last volume it could use, number 254 counting from 0, and does not
      // start a file for number 255.
      EXPECT_EQ(254u, WriterCurrentVolume(w));
      EXPECT_NE(0, FinishVolumeWriter(w));
      EXPECT_FALSE(Exists(VolumeName(setup, 255)));
      // A refused package is recognisably unfinished.
      Bytes head = ReadWhole(setup);
      EXPECT_EQ(Bytes(kPackageHeaderSize, 0),
                Bytes(head.begin() + kModuleSize, head.begin() + kHead));
    } else {
      EXPECT_EQ(0, result);
      EXPECT_EQ(0, FinishVolumeWriter(w));
      EXPECT_EQ(kVolume, Length(VolumeName(setup, 254)));
      EXPECT_FALSE(Exists(VolumeName(setup, 255)));
      Bytes head = ReadWhole(setup);
      EXPECT_EQ(255, head[kModuleSize + 12]);
      EXPECT_EQ(uint64_t(kVolume) * 255, Le32(head, kModuleSize + 4));
    }
  }
}

TEST(VolumeWriter, SizesThatWouldWrapAreRefused) {
  std::string folder = CaseFolder();
  std::string setup = Join(folder, "setup.inf");
  // The head size only enters the running total, so a large one drives the
  // total to the 32-bit limit without writing gigabytes.
  WriteWhole(setup, Bytes(270, 0));
  // The package header alone would carry this total past 32 bits: just 15 bytes are left below
  // 0xFFFFFFFF.
  EXPECT_EQ(nullptr,
            CreateVolumeWriter(setup.c_str(), 0xFFFFFFF0u, kSingleVolume, ZlibDeflateSink()));
  // Here 255 bytes are left, enough for the package header and the block header, but not for 300
  // bytes of stored data. The data call still returns 0, and the fault comes out when the block
  // ends.
  VolumeWriter* w =
      CreateVolumeWriter(setup.c_str(), 0xFFFFFF00u, kSingleVolume, StoredDeflateSink());
  ASSERT_NE(nullptr, w);
  Bytes data = Pattern(300, 1, true);
  ASSERT_EQ(0, BeginBlock(w, "CGUI", 0, kNoVersion, kNoVersion));
  ASSERT_EQ(0, WriteBlockData(w, data.data(), 300));
  EXPECT_EQ(-1, EndBlock(w));
  EXPECT_EQ(kWriterTooLarge, WriterLastFault(w));
  EXPECT_NE(0, FinishVolumeWriter(w));
}

TEST(VolumeWriter, CallsOutOfOrderFailAndLeaveTheHeaderZero) {
  // The calls in "run" must end in -1. BeginBlock succeeds in the last case, so 1 is taken off its
  // 0 to meet that; the unfinished block it leaves behind is what FinishVolumeWriter has to
  // reject.
  struct Case {
    const char* label;
    int (*run)(VolumeWriter* w);
    WriterFault fault;
  } cases[] = {
      {"data without a block", [](VolumeWriter* w) { return WriteBlockData(w, "ab", 2); },
       kWriterOutOfOrder},
      {"end without a block", [](VolumeWriter* w) { return EndBlock(w); }, kWriterOutOfOrder},
      {"begin while open",
       [](VolumeWriter* w) {
         BeginBlock(w, "a", 0, 0, 0);
         return BeginBlock(w, "b", 0, 0, 0);
       },
       kWriterOutOfOrder},
      {"name of 256 bytes",
       [](VolumeWriter* w) { return BeginBlock(w, std::string(256, 'n').c_str(), 0, 0, 0); },
       kWriterNameTooLong},
      {"finish with a block open", [](VolumeWriter* w) { return BeginBlock(w, "a", 0, 0, 0) - 1; },
       kWriterOutOfOrder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string setup = Join(CaseFolder(), "setup.exe");
    WriteWhole(setup, Pattern(kModuleSize, 1, true));
    VolumeWriter* w =
        CreateVolumeWriter(setup.c_str(), kModuleSize, kSingleVolume, ZlibDeflateSink());
    ASSERT_NE(nullptr, w);
    EXPECT_EQ(-1, c.run(w));
    // After a fault nothing more is written.
    EXPECT_EQ(-1, BeginBlock(w, "later", 0, 0, 0));
    EXPECT_NE(0, FinishVolumeWriter(w));
    Bytes head = ReadWhole(setup);
    // The space for the package header exists but is still zero, without the tag, so the file
    // cannot be opened as a package.
    EXPECT_EQ(Bytes(kPackageHeaderSize, 0),
              Bytes(head.begin() + kModuleSize, head.begin() + kHead));
  }
}

TEST(VolumeWriter, NameOf255BytesIsKept) {
  std::string setup = Join(CaseFolder(), "setup.exe");
  PackageSpec spec;
  spec.blocks = {Block(std::string(255, 'n'), Pattern(10, 1, true))};
  ASSERT_TRUE(WritePackage(setup, spec));
  Bytes file = ReadWhole(setup);
  // The length is one unsigned byte, so 255 is the longest name it can state; the 256-byte name is
  // among the failing cases above.
  EXPECT_EQ(255, file[kHead + 28]);
  EXPECT_EQ('n', file[kHead + 29 + 254]);
}

TEST(VolumeWriter, CreateFailures) {
  std::string folder = CaseFolder();
  std::string setup = Join(folder, "setup.exe");
  WriteWhole(setup, Pattern(kModuleSize, 1, true));
  EXPECT_EQ(nullptr, CreateVolumeWriter(Join(folder, "missing\\setup.exe").c_str(), kModuleSize,
                                        kSingleVolume, ZlibDeflateSink()));
  // The package header must fit into the first volume.
  EXPECT_EQ(nullptr, CreateVolumeWriter(setup.c_str(), kModuleSize, kHead - 1, ZlibDeflateSink()));
  EXPECT_EQ(nullptr, CreateVolumeWriter(setup.c_str(), kModuleSize, 0, ZlibDeflateSink()));
  // The refused calls must not have added a package header or cut the file.
  EXPECT_EQ(kModuleSize, Length(setup));
}

TEST(VolumeWriter, NextVolumeThatCannotBeCreatedFails) {
  std::string setup = Join(CaseFolder(), "setup.exe");
  // The folder takes the name of volume 1, so creating a file there fails even though the setup
  // file itself can be written.
  MakeFolder(VolumeName(setup, 1));  // a folder where the volume file should go
  WriteWhole(setup, Pattern(kModuleSize, 1, true));
  VolumeWriter* w = CreateVolumeWriter(setup.c_str(), kModuleSize, 70000, StoredDeflateSink());
  ASSERT_NE(nullptr, w);
  Bytes data = Pattern(10000, 1, true);
  ASSERT_EQ(0, BeginBlock(w, "CGII", 0, 0, 0));
  // The compressed bytes reach the files when the buffer spills, at the
  // latest when the block ends.
  int result = WriteBlockData(w, data.data(), 10000);
  if (result == 0) result = EndBlock(w);
  EXPECT_EQ(-1, result);
  EXPECT_EQ(kWriterFileFault, WriterLastFault(w));
  // The move to volume 1 did not succeed, so the writer still counts itself in the setup file,
  // which has been filled to its full 70,000 bytes.
  EXPECT_EQ(0u, WriterCurrentVolume(w));
  EXPECT_NE(0, FinishVolumeWriter(w));
  EXPECT_EQ(70000, Length(setup));
}

TEST(VolumeWriter, TotalsFollowTheBlocks) {
  std::string setup = Join(CaseFolder(), "setup.exe");
  WriteWhole(setup, Pattern(kModuleSize, 1, true));
  VolumeWriter* w = CreateVolumeWriter(setup.c_str(), kModuleSize, 80000, StoredDeflateSink());
  ASSERT_NE(nullptr, w);
  // The total counts from the start of the file and includes the module and the package header
  // before any block is written.
  EXPECT_EQ(kHead, WriterRunningTotal(w));
  EXPECT_EQ(80000u, WriterVolumeSize(w));
  Bytes data = Pattern(20000, 1, true);
  ASSERT_EQ(0, BeginBlock(w, "abc", 0, 0, 0));
  ASSERT_EQ(0, WriteBlockData(w, data.data(), 20000));
  ASSERT_EQ(0, EndBlock(w));
  // One call, one stored block: 29 + 3 + 20,000 + 5 + 5 = 20,042 bytes.
  uint64_t end = kHead + StoredBlockSize("abc", 20000, 20000);
  EXPECT_EQ(end, WriterRunningTotal(w));
  EXPECT_EQ(1u, WriterCurrentVolume(w));
  // The position counts within the current volume, so the 80,000 bytes of the full first volume
  // come off the total.
  EXPECT_EQ(end - 80000, WriterVolumePosition(w));
  EXPECT_EQ(1u, WriterBlockCount(w));
  EXPECT_EQ(0, FinishVolumeWriter(w));
}

}  // namespace
}  // namespace test
}  // namespace cg
