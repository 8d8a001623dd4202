/*
 * Checks the package reader by writing packages to disk with WritePackage, altering their bytes in
 * some tests, and reading them back through the PackageReader calls. A read starts at OpenPackage
 * with the first block already current, goes through header, data and close for that block, and
 * moves on with NextBlock until it reports the end or a failure. The fixture installs a prompt
 * callback that records the volumes asked for in shared globals, so a test can tell which volumes
 * a read needed and can refuse one. The last test stands apart and covers the conversion of DOS
 * dates alone.
 */
#include "container/package_reader.h"

#include <string.h>

#include <gtest/gtest.h>

#include "container/format.h"
#include "tests/support/package_fixture.h"

namespace cg {
namespace test {
namespace {

// Offset of the first block header in a setup file. Tests that alter a header field on disk add
// the field's offset to it.
const uint32_t kHead = kModuleSize + kPackageHeaderSize;

// One call of the volume prompt. Volume 0 is the setup file itself, so a full read of a split
// package records 1, 2, 3 and so on.
struct Prompted {
  std::string path;
  unsigned volume;
};
std::vector<Prompted> gPrompts;
// What RecordPrompt returns: 0 lets the reader go on and open the volume, 1 makes the read fail.
int gPromptAnswer = 0;

int RecordPrompt(const char* path, unsigned volume) {
  gPrompts.push_back({path, volume});
  return gPromptAnswer;
}

// SetVolumePrompt takes no reader, so the callback is shared by the whole process. SetUp starts a
// test with an empty record and a consenting answer, and TearDown removes the callback so that
// tests outside this fixture do not run with it.
class PackageReaderTest : public testing::Test {
 protected:
  void SetUp() override {
    gPrompts.clear();
    gPromptAnswer = 0;
    SetVolumePrompt(RecordPrompt);
  }
  void TearDown() override { SetVolumePrompt(nullptr); }
};

// Reads every block in pieces of `piece` bytes and compares it with what was written.
void ExpectBlocks(const std::string& path, const std::vector<BlockSpec>& blocks, uint32_t piece) {
  PackageReader* r = OpenPackage(path.c_str(), kModuleSize);
  // The function returns void because the fatal ASSERT macros of GoogleTest leave it with a plain
  // return.
  ASSERT_NE(nullptr, r);
  EXPECT_EQ(blocks.size(), PackageBlockCount(r));
  EXPECT_TRUE(FirstVolumeLengthOk(r));
  std::vector<uint8_t> buffer(piece);
  for (size_t i = 0; i < blocks.size(); ++i) {
    SCOPED_TRACE(blocks[i].name);
    // OpenPackage already stands on the first block; calling NextBlock for it as well would skip
    // it.
    if (i > 0) {
      ASSERT_EQ(kNextBlockOk, NextBlock(r));
    }
    BlockInfo info;
    ASSERT_EQ(0, ReadBlockHeader(r, &info));
    EXPECT_EQ(blocks[i].name, info.name);
    EXPECT_EQ(blocks[i].data.size(), info.uncompressedSize);
    EXPECT_EQ(blocks[i].dosTime, info.dosDateTime);
    EXPECT_EQ(blocks[i].versionHigh, info.versionHigh);
    EXPECT_EQ(blocks[i].versionLow, info.versionLow);
    ASSERT_EQ(0, OpenBlockData(r));
    Bytes data;
    // A read may deliver fewer bytes than asked for, so the pieces are gathered until 0 marks the
    // end of the block. A negative value is an error, and more than the piece would have overrun
    // the buffer.
    for (;;) {
      int32_t got = ReadBlockData(r, buffer.data(), piece);
      ASSERT_GE(got, 0);
      if (got == 0) break;
      ASSERT_LE(static_cast<uint32_t>(got), piece);
      data.insert(data.end(), buffer.begin(), buffer.begin() + got);
    }
    // The stream end is checked while the block is still open, before CloseBlockData ends the work
    // on it.
    EXPECT_EQ(0, CheckBlockStreamEnd(r));
    EXPECT_EQ(0, CloseBlockData(r));
    EXPECT_TRUE(data == blocks[i].data);
  }
  EXPECT_EQ(kNextBlockEnd, NextBlock(r));
  ClosePackage(r);
}

TEST_F(PackageReaderTest, SingleVolumeRoundTrip) {
  for (const DeflateSink* sink : {ZlibDeflateSink(), StoredDeflateSink()}) {
    std::string setup = Join(CaseFolder(), "setup.exe");
    PackageSpec spec;
    spec.sink = sink;
    spec.blocks = MixedBlocks();
    ASSERT_TRUE(WritePackage(setup, spec));
    // With pieces of 1 the reader has to keep its place in the stream from one byte to the next;
    // with large pieces one call can ask for more than a small block holds.
    for (uint32_t piece : {1u, 1000u, 16384u, 100000u}) ExpectBlocks(setup, spec.blocks, piece);
    EXPECT_TRUE(gPrompts.empty());
  }
}

// The first volume boundary placed at every kind of spot of every block:
// before its header, inside the fixed part, between it and the name, inside
// the name, at the start of the data and inside the data. Later boundaries
// fall wherever the volume size puts them.
TEST_F(PackageReaderTest, RoundTripWithBoundariesAtEveryOffsetClass) {
  for (const DeflateSink* sink : {ZlibDeflateSink(), StoredDeflateSink()}) {
    PackageSpec spec;
    spec.sink = sink;
    spec.blocks = MixedBlocks();
    std::vector<BlockPlace> places;
    // Written once before any volume size is set, only to learn where the blocks lie. The offsets
    // stay valid for the split packages below because a boundary adds no bytes: the volumes joined
    // together are the same run of bytes.
    ASSERT_TRUE(WritePackage(Join(CaseFolder(), "plan.exe"), spec, &places));
    for (size_t i = 0; i < places.size(); ++i) {
      uint64_t h = places[i].headerStart;
      uint64_t n = spec.blocks[i].name.size();
      uint64_t dataStart = h + kBlockHeaderFixedSize + n;
      // Offsets follow the header layout: 29 fixed bytes, then the name. The compressed size takes
      // bytes 8 to 11, so a boundary at h + 11 leaves three of its bytes in one volume and the
      // fourth in the next. At h + 29 the name length is still in the earlier volume and the name
      // starts the later one.
      struct Split {
        const char* label;
        uint64_t at;
      } splits[] = {
          {"before header", h},       {"inside fixed part", h + 11},
          {"before name", h + 29},    {"inside name", h + 29 + n / 2},
          {"before data", dataStart}, {"inside data", (dataStart + places[i].end) / 2},
      };
      for (const Split& s : splits) {
        // For a name of 0 or 1 bytes n / 2 is 0, which would repeat the "before name" case.
        if (strcmp(s.label, "inside name") == 0 && n < 2) continue;
        SCOPED_TRACE(testing::Message() << spec.blocks[i].name << ": " << s.label);
        std::string setup = Join(CaseFolder(), "setup.exe");
        // The first volume starts at offset 0 of the setup file and includes the module, so an
        // absolute offset used as the volume size puts the first boundary exactly there.
        spec.volumeSize = static_cast<uint32_t>(s.at);
        ASSERT_TRUE(WritePackage(setup, spec));
        ExpectBlocks(setup, spec.blocks, 7000);
        // Every volume after the first was asked for once, in order.
        ASSERT_FALSE(gPrompts.empty());
        for (size_t k = 0; k < gPrompts.size(); ++k) {
          EXPECT_EQ(k + 1, gPrompts[k].volume);
          EXPECT_EQ(VolumeName(setup, gPrompts[k].volume), gPrompts[k].path);
        }
        // The number of prompts equals the number of the last volume, so a file with the next
        // number would be a volume the writer made and the reader never needed.
        EXPECT_FALSE(Exists(VolumeName(setup, static_cast<unsigned>(gPrompts.size() + 1))));
        // SetUp clears the record once per test, not once per split; without this the next split
        // would see the old volumes first.
        gPrompts.clear();
      }
    }
  }
}

TEST_F(PackageReaderTest, SkippedBlocksAreNotInflatedAndLandOnTheNextHeader) {
  std::string setup = Join(CaseFolder(), "setup.exe");
  PackageSpec spec;
  // Small enough to split the package, so skipping has to work across volume boundaries too.
  spec.volumeSize = 70000;
  spec.blocks = MixedBlocks();
  ASSERT_TRUE(WritePackage(setup, spec));
  PackageReader* r = OpenPackage(setup.c_str(), kModuleSize);
  ASSERT_NE(nullptr, r);
  uint8_t buffer[100];
  for (size_t i = 0; i < spec.blocks.size(); ++i) {
    SCOPED_TRACE(spec.blocks[i].name);
    if (i > 0) {
      ASSERT_EQ(kNextBlockOk, NextBlock(r));
    }
    EXPECT_TRUE(BlockNameIs(r, spec.blocks[i].name.c_str()));
    // Every third block is read in part, every other one not at all.
    if (i % 3 == 1 && !spec.blocks[i].data.empty()) {
      // The block is left open with data unread. NextBlock has to find the next header from there
      // without a CloseBlockData call in between.
      ASSERT_EQ(0, OpenBlockData(r));
      int32_t got = ReadBlockData(r, buffer, sizeof(buffer));
      ASSERT_GT(got, 0);
      // Compares just the bytes delivered, since the call may return fewer than 100.
      EXPECT_EQ(0, memcmp(buffer, spec.blocks[i].data.data(), got));
    }
  }
  EXPECT_EQ(kNextBlockEnd, NextBlock(r));
  // Asking again past the end gives the same answer and does not turn into a failure.
  EXPECT_EQ(kNextBlockEnd, NextBlock(r));
  ClosePackage(r);
}

TEST_F(PackageReaderTest, SkippingABlockAcrossTwoBoundariesOpensOnlyTheVolumeOfTheNextHeader) {
  std::string setup = Join(CaseFolder(), "setup.exe");
  PackageSpec spec;
  spec.sink = StoredDeflateSink();
  spec.volumeSize = 100000;
  // The stored sink keeps the 250,000 bytes at full length, so at volumes of 100,000 bytes the
  // middle block must cross at least two boundaries.
  spec.blocks = {{"CGII", Pattern(100, 1, false)},
                 {"Src\\big.bin", Pattern(250000, 2, true)},
                 {"Src\\after.txt", Pattern(3000, 3, false)}};
  std::vector<BlockPlace> places;
  ASSERT_TRUE(WritePackage(setup, spec, &places));
  // These two checks hold the test to its premise: the big block's header starts in the setup
  // file, and the block after it starts in volume 2 or later. If the module size changed enough to
  // break that, the prompt count below would prove nothing.
  ASSERT_EQ(0u, places[1].headerStart / 100000);
  unsigned target = static_cast<unsigned>(places[2].headerStart / 100000);
  ASSERT_GE(target, 2u);

  PackageReader* r = OpenPackage(setup.c_str(), kModuleSize);
  ASSERT_NE(nullptr, r);
  ASSERT_EQ(kNextBlockOk, NextBlock(r));
  EXPECT_TRUE(BlockNameIs(r, "src\\BIG.bin"));
  ASSERT_EQ(kNextBlockOk, NextBlock(r));
  // One prompt for the whole skip: the volumes in between hold nothing but data of the skipped
  // block, so the reader goes straight to the target.
  ASSERT_EQ(1u, gPrompts.size());
  EXPECT_EQ(target, gPrompts[0].volume);
  EXPECT_EQ(VolumeName(setup, target), gPrompts[0].path);
  EXPECT_EQ(target, PackageCurrentVolume(r));
  BlockInfo info;
  ASSERT_EQ(0, ReadBlockHeader(r, &info));
  EXPECT_STREQ("Src\\after.txt", info.name);
  ASSERT_EQ(0, OpenBlockData(r));
  Bytes data(3000);
  // The request is larger than the block, and the answer is the 3,000 bytes that exist. The next
  // call returns 0, the normal end, because the stated size has been delivered in full.
  EXPECT_EQ(3000, ReadBlockData(r, data.data(), 5000));
  EXPECT_EQ(0, ReadBlockData(r, data.data(), 5000));
  EXPECT_EQ(0, CloseBlockData(r));
  EXPECT_TRUE(data == spec.blocks[2].data);
  ClosePackage(r);
}

TEST_F(PackageReaderTest, BlockNamesCompareWithoutRegardToCase) {
  // The last two cases belong together: 0x41 and 0x61 behind the lead byte 0x81 make two different
  // characters, yet the plain letters around such a pair still match in either case. Two empty
  // names match as well, as long as there is a current block.
  struct Case {
    const char* stored;
    const char* asked;
    bool same;
  } cases[] = {
      {"CGII", "CGII", true},
      {"CGII", "cgii", true},
      {"Src\\Bin\\App.EXE", "src\\bin\\app.exe", true},
      {"CGII", "CGI", false},
      {"CGI", "CGII", false},
      {"CGWB", "CGLI", false},
      {"", "", true},
      // "설치" in code page 949; the second byte of a double-byte character
      // is not a letter even when its value is one.
      {"\xBC\xB3\xC4\xA1", "\xBC\xB3\xC4\xA1", true},
      {"\x81\x41", "\x81\x61", false},
      {"Src\\\x81\x41x", "SRC\\\x81\x41X", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << " / " << c.asked);
    std::string setup = Join(CaseFolder(), "setup.exe");
    PackageSpec spec;
    spec.blocks = {{c.stored, Pattern(10, 1, true)}};
    ASSERT_TRUE(WritePackage(setup, spec));
    PackageReader* r = OpenPackage(setup.c_str(), kModuleSize);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(c.same, BlockNameIs(r, c.asked) != 0);
    ClosePackage(r);
  }
}

// Damage done to a good two-volume package, and what the reader says.
TEST_F(PackageReaderTest, DamagedPackagesFail) {
  // "opens" tells where the damage shows. Faults in the package header make OpenPackage return
  // null; damage further on lets the package open and must show while the second block is reached
  // or read.
  struct Case {
    const char* label;
    void (*damage)(const std::string& setup, const std::vector<BlockPlace>& places);
    bool opens;
  } cases[] = {
      {"package tag",
       [](const std::string& s, const std::vector<BlockPlace>&) {
         Bytes b = ReadWhole(s);
         b[kModuleSize + 3] = 'X';
         WriteWhole(s, b);
       },
       false},
      {"volume size 0",
       [](const std::string& s, const std::vector<BlockPlace>&) {
         Bytes b = ReadWhole(s);
         PutLe32(&b, kModuleSize + 8, 0);
         WriteWhole(s, b);
       },
       false},
      {"file ends inside the package header",
       [](const std::string& s, const std::vector<BlockPlace>&) {
         Bytes b = ReadWhole(s);
         b.resize(kModuleSize + 10);
         WriteWhole(s, b);
       },
       false},
      {"block tag of the second block",
       [](const std::string& s, const std::vector<BlockPlace>& p) {
         Bytes b = ReadWhole(s);
         b[p[1].headerStart] = 'x';
         WriteWhole(s, b);
       },
       true},
      {"missing second volume",
       [](const std::string& s, const std::vector<BlockPlace>&) { Remove(VolumeName(s, 1)); },
       true},
      {"last volume cut short",
       [](const std::string& s, const std::vector<BlockPlace>&) {
         Bytes b = ReadWhole(VolumeName(s, 1));
         b.resize(b.size() - 7);
         WriteWhole(VolumeName(s, 1), b);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string setup = Join(CaseFolder(), "setup.exe");
    PackageSpec spec;
    spec.volumeSize = 80000;
    spec.blocks = {{"CGII", Pattern(10000, 1, true)}, {"CGWB", Pattern(20000, 2, true)}};
    std::vector<BlockPlace> places;
    ASSERT_TRUE(WritePackage(setup, spec, &places));
    // The second block has to straddle the boundary. Its header then starts in the setup file,
    // where the block tag case alters it, and its data needs volume 1, which the last two cases
    // remove or shorten.
    ASSERT_LT(places[1].headerStart, 80000u);
    ASSERT_GT(places[1].end, 80000u);
    c.damage(setup, places);
    PackageReader* r = OpenPackage(setup.c_str(), kModuleSize);
    EXPECT_EQ(c.opens, r != nullptr);
    if (!r) continue;
    // The first block is whole in every case; the second cannot be read.
    ASSERT_EQ(0, OpenBlockData(r));
    Bytes data(10000);
    EXPECT_EQ(10000, ReadBlockData(r, data.data(), 20000));
    EXPECT_EQ(0, CloseBlockData(r));
    // The failure may come from any step: finding the header, opening the data, reading it or
    // closing the block. The test accepts each of them, but a run through all four without an
    // error is wrong.
    NextBlockResult next = NextBlock(r);
    int failed = next != kNextBlockOk || OpenBlockData(r) != 0;
    // Starting at 1 gets the loop going; it ends at 0 for a finished block or at a negative value
    // for an error.
    for (int32_t got = 1; !failed && got > 0;) {
      Bytes piece(4096);
      got = ReadBlockData(r, piece.data(), 4096);
      failed = got < 0;
    }
    if (!failed) failed = CloseBlockData(r) != 0;
    EXPECT_TRUE(failed);
    ClosePackage(r);
  }
}

TEST_F(PackageReaderTest, ACancelledPromptStopsTheRead) {
  std::string setup = Join(CaseFolder(), "setup.exe");
  PackageSpec spec;
  spec.volumeSize = 70000;
  spec.blocks = {{"CGII", Pattern(20000, 1, true)}};
  ASSERT_TRUE(WritePackage(setup, spec));
  // Set after SetUp has put the answer to 0, and before the first read that can cross into volume
  // 1.
  gPromptAnswer = 1;
  PackageReader* r = OpenPackage(setup.c_str(), kModuleSize);
  ASSERT_NE(nullptr, r);
  // Opening works because the refused volume is not needed yet; the prompt comes during the read.
  ASSERT_EQ(0, OpenBlockData(r));
  Bytes data(20000);
  EXPECT_EQ(-1, ReadBlockData(r, data.data(), 20000));
  ASSERT_EQ(1u, gPrompts.size());
  EXPECT_EQ(1u, gPrompts[0].volume);
  // Nothing more can be read once the volume was refused.
  EXPECT_EQ(-1, ReadBlockData(r, data.data(), 20000));
  // This was the last block, so a working reader would say kNextBlockEnd here. After the refusal
  // it has to report failure, or a caller would take the package for completely read.
  EXPECT_EQ(kNextBlockFailed, NextBlock(r));
  ClosePackage(r);
}

// Header fields that disagree with the stream.
TEST_F(PackageReaderTest, SizesAndChecksumThatDisagreeWithTheData) {
  // A size one too large promises a byte the stream does not have, and one too small leaves a byte
  // behind in it. A compressed size two short cuts off the end of the stream.
  struct Case {
    const char* label;
    size_t field;  // offset in the block header
    int64_t delta;
  } cases[] = {
      {"stored CRC", 12, 1},
      {"uncompressed size one more", 4, 1},
      {"uncompressed size one less", 4, -1},
      {"compressed size two less", 8, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string setup = Join(CaseFolder(), "setup.exe");
    PackageSpec spec;
    spec.blocks = {{"CGII", Pattern(30000, 1, false)}};
    ASSERT_TRUE(WritePackage(setup, spec));
    Bytes b = ReadWhole(setup);
    // The sum is taken in 64 bits and cut back to 32, so a negative delta works and a CRC of
    // 0xFFFFFFFF plus 1 becomes 0.
    PutLe32(&b, kHead + c.field, static_cast<uint32_t>(Le32(b, kHead + c.field) + c.delta));
    WriteWhole(setup, b);
    PackageReader* r = OpenPackage(setup.c_str(), kModuleSize);
    ASSERT_NE(nullptr, r);
    ASSERT_EQ(0, OpenBlockData(r));
    // Larger than the 30,000 bytes of the block, so the reads are not held back by the buffer when
    // the stated size is one too high.
    Bytes data(40000);
    int failed = 0;
    int32_t total = 0;
    for (int32_t got = 1; !failed && got > 0;) {
      got = ReadBlockData(r, data.data() + total, 40000 - total);
      failed = got < 0;
      if (got > 0) total += got;
    }
    // A reader of the whole stream notices every one of these.
    int strict = !failed && CheckBlockStreamEnd(r) == 0;
    // CloseBlockData stands first in the condition so that it runs whatever the stream check said.
    // A mismatch may be noticed by either of the two.
    if (!failed) failed = CloseBlockData(r) != 0 || !strict;
    EXPECT_TRUE(failed);
    ClosePackage(r);
  }
}

// A stream that ends short of its stored size, read in pieces of exactly
// the bytes there are. With 16,379 stored bytes the first 16,384 compressed
// bytes end just before the closing block, so the stream's end comes in a
// call of its own; no call may pass for a complete block while bytes are
// still owed.
TEST_F(PackageReaderTest, AStreamEndingShortOfItsSizeIsNeverComplete) {
  for (uint32_t size : {1000u, 16379u}) {
    SCOPED_TRACE(size);
    std::string setup = Join(CaseFolder(), "setup.exe");
    PackageSpec spec;
    spec.sink = StoredDeflateSink();
    // The data goes to the sink in one call and becomes one stored block. 16,379 bytes plus its
    // 5-byte header make 16,384; the 1,000-byte case takes 1,005, so there the closing block comes
    // in together with the data.
    spec.pieceSize = size;
    spec.blocks = {{"CGLI", Pattern(size, 1, false)}};
    ASSERT_TRUE(WritePackage(setup, spec));
    Bytes b = ReadWhole(setup);
    PutLe32(&b, kHead + 4, size + 1);
    WriteWhole(setup, b);
    PackageReader* r = OpenPackage(setup.c_str(), kModuleSize);
    ASSERT_NE(nullptr, r);
    ASSERT_EQ(0, OpenBlockData(r));
    Bytes data(size);
    EXPECT_EQ(static_cast<int32_t>(size), ReadBlockData(r, data.data(), size));
    // The header promises one byte more than was delivered, so this must be -1. A 0 would tell the
    // caller that the block is complete. The repeated call shows that the error stays.
    EXPECT_EQ(-1, ReadBlockData(r, data.data(), size));
    EXPECT_EQ(-1, ReadBlockData(r, data.data(), size));
    ClosePackage(r);
  }
}

TEST_F(PackageReaderTest, NoBlockBeyondTheCount) {
  std::string setup = Join(CaseFolder(), "setup.exe");
  PackageSpec spec;
  ASSERT_TRUE(WritePackage(setup, spec));
  PackageReader* r = OpenPackage(setup.c_str(), kModuleSize);
  ASSERT_NE(nullptr, r);
  EXPECT_EQ(0u, PackageBlockCount(r));
  // Without a current block the call has to fail before it touches the output pointer, which is
  // null here.
  EXPECT_EQ(-1, ReadBlockHeader(r, nullptr));
  // An empty name matches a block whose name is empty, but not the absence of a block.
  EXPECT_FALSE(BlockNameIs(r, ""));
  EXPECT_EQ(kNextBlockEnd, NextBlock(r));
  ClosePackage(r);
}

TEST_F(PackageReaderTest, FirstVolumeShorterThanItsHeaderSays) {
  // The length expected of the setup file depends on the split: the whole package for a single
  // volume, the volume size otherwise. At 70,000 the block runs on into volume 1, so the setup
  // file is full and one byte less is already wrong.
  struct Case {
    uint32_t volumeSize;
    size_t cut;
    bool ok;
  } cases[] = {
      {kSingleVolume, 0, true}, {kSingleVolume, 1, false}, {70000, 0, true}, {70000, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.volumeSize << " cut " << c.cut);
    std::string setup = Join(CaseFolder(), "setup.exe");
    PackageSpec spec;
    spec.volumeSize = c.volumeSize;
    spec.blocks = {{"CGII", Pattern(30000, 1, true)}};
    ASSERT_TRUE(WritePackage(setup, spec));
    Bytes b = ReadWhole(setup);
    b.resize(b.size() - c.cut);
    WriteWhole(setup, b);
    PackageReader* r = OpenPackage(setup.c_str(), kModuleSize);
    // A shortened file still opens. The missing byte lies behind the package header, and it takes
    // FirstVolumeLengthOk to report it.
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(c.ok, FirstVolumeLengthOk(r) != 0);
    ClosePackage(r);
  }
}

TEST_F(PackageReaderTest, UninstallInformationHeadOf270Bytes) {
  std::string path = Join(CaseFolder(), "CGU1.inf");
  PackageSpec spec;
  spec.headSize = kUninstallHeadSize;
  spec.sink = StoredDeflateSink();
  spec.blocks = {{"CGUI", Pattern(2000, 1, false)}, {"CGFL", Pattern(300, 2, true)}};
  ASSERT_TRUE(WritePackage(path, spec));
  Bytes b = ReadWhole(path);
  // The stored total counts from the start of the file, so it includes the 270 bytes in front of
  // the package header.
  EXPECT_EQ(b.size(), Le32(b, kUninstallHeadSize + 4));
  PackageReader* r = OpenPackage(path.c_str(), kUninstallHeadSize);
  ASSERT_NE(nullptr, r);
  EXPECT_TRUE(FirstVolumeLengthOk(r));
  EXPECT_TRUE(BlockNameIs(r, "CGUI"));
  ASSERT_EQ(kNextBlockOk, NextBlock(r));
  EXPECT_TRUE(BlockNameIs(r, "CGFL"));
  EXPECT_EQ(kNextBlockEnd, NextBlock(r));
  ClosePackage(r);
  // The head size is not searched for: the caller must pass the right one, or no package header is
  // found at that offset.
  EXPECT_EQ(nullptr, OpenPackage(path.c_str(), kModuleSize));
}

TEST(DosDateTime, LocalFileTimeOfKnownDates) {
  // File times count steps of 100 nanoseconds from 1601-01-01, so a day is 86,400 times
  // 10,000,000.
  const uint64_t kDay = 864000000000ull;
  const uint64_t k1980 = 119600064000000000ull;  // 1980-01-01 00:00:00
  // The date is in the upper 16 bits: years from 1980 in the top seven, then four bits of month
  // and five of day. 0x0021 is month 1, day 1, and 0x005D is month 2, day 29, which is 31 + 28 =
  // 59 days later. Seconds are stored halved, so 29 means 58 and the second case lies 20,000,000
  // steps before midnight. Dates and times that do not exist give 0.
  struct Case {
    uint32_t dos;
    uint64_t expected;
  } cases[] = {
      {0x00210000, k1980},
      {0x00210000 | (23 << 11) | (59 << 5) | 29, k1980 + kDay - 20000000},
      {0x00220000, k1980 + kDay},
      {0x005D0000, k1980 + 59 * kDay},  // 1980-02-29, a leap day
      {0x00000000, 0},                  // month 0
      {0x025D0000, 0},                  // 1981-02-29
      {0x003A0000 | (24 << 11), 0},     // 1980-01-26 24:00
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, DosDateTimeToLocalFileTime(c.dos)) << std::hex << c.dos;
  }
}

}  // namespace
}  // namespace test
}  // namespace cg
