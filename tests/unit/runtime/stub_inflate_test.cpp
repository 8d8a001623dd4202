// The unpack stub's inflater against zlib: what zlib's deflate writes (as
// the image packer calls it) comes back byte for byte, and what zlib's own
// inflater refuses, the stub refuses too, so a damaged image never runs.
#include "runtime/image/stub_inflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace cg {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Deflate(const Bytes& data, int level, int strategy) {
  z_stream stream = {};
  EXPECT_EQ(Z_OK, deflateInit2(&stream, level, Z_DEFLATED, -15, 9, strategy));
  Bytes out(deflateBound(&stream, data.size()) + 64);
  stream.next_in = const_cast<uint8_t*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(Z_STREAM_END, deflate(&stream, Z_FINISH));
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// zlib's verdict on a raw stream that should give exactly size bytes.
bool ZlibAccepts(const Bytes& stream, size_t size) {
  z_stream z = {};
  if (inflateInit2(&z, -15) != Z_OK) return false;
  Bytes out(size + 1);
  z.next_in = const_cast<uint8_t*>(stream.data());
  z.avail_in = static_cast<uInt>(stream.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  int result = inflate(&z, Z_FINISH);
  size_t produced = z.total_out;
  inflateEnd(&z);
  return result == Z_STREAM_END && produced == size;
}

int StubInflate(const Bytes& stream, Bytes* out) {
  return Inflate(stream.data(), static_cast<uint32_t>(stream.size()), out->data(),
                 static_cast<uint32_t>(out->size()));
}

Bytes Sample(const std::string& kind, size_t size) {
  Bytes data(size);
  uint32_t seed = 12345;
  for (size_t i = 0; i < size; ++i) {
    seed = seed * 1103515245u + 12345u;
    if (kind == "text")
      data[i] = static_cast<uint8_t>("setup runtime "[i % 14]);
    else if (kind == "code")  // calls and jumps among repeated bytes, as .text has
      data[i] = static_cast<uint8_t>(i % 7 == 0 ? 0xE8 : (seed >> 16) % 16);
    else
      data[i] = static_cast<uint8_t>(seed >> 16);
  }
  return data;
}

struct RoundTrip {
  const char* name;
  const char* kind;
  size_t size;
  int level;
  int strategy;
};
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

class StubInflateRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(StubInflateRoundTrip, GivesBackWhatZlibDeflated) {
  const RoundTrip& c = GetParam();
  Bytes data = Sample(c.kind, c.size);
  Bytes stream = Deflate(data, c.level, c.strategy);
  Bytes out(data.size());
  ASSERT_EQ(0, StubInflate(stream, &out));
  EXPECT_EQ(data, out);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, StubInflateRoundTrip,
    ::testing::Values(RoundTrip{"Empty", "text", 0, 9, Z_DEFAULT_STRATEGY},
                      RoundTrip{"DynamicText", "text", 70000, 9, Z_DEFAULT_STRATEGY},
                      RoundTrip{"DynamicCode", "code", 90000, 9, Z_DEFAULT_STRATEGY},
                      RoundTrip{"FixedCodes", "code", 5000, 9, Z_FIXED},
                      RoundTrip{"Stored", "random", 70000, 0, Z_DEFAULT_STRATEGY},
                      RoundTrip{"RandomAtLevelNine", "random", 20000, 9, Z_DEFAULT_STRATEGY}),
    [](const ::testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

TEST(StubInflate, RefusesAStreamThatDoesNotFillItsSectionExactly) {
  Bytes data = Sample("code", 4000);
  Bytes stream = Deflate(data, 9, Z_DEFAULT_STRATEGY);
  Bytes shorter(data.size() - 1), longer(data.size() + 1);
  EXPECT_NE(0, StubInflate(stream, &shorter));
  EXPECT_NE(0, StubInflate(stream, &longer));
  Bytes cut(stream.begin(), stream.begin() + stream.size() / 2);
  Bytes out(data.size());
  EXPECT_NE(0, StubInflate(cut, &out));
}

TEST(StubInflate, RefusesAStoredBlockWhoseLengthCheckIsWrong) {
  Bytes stream = {0x01, 0x03, 0x00, 0xFC, 0xFE, 'a', 'b', 'c'};  // check should be FF FC
  Bytes out(3);
  EXPECT_FALSE(ZlibAccepts(stream, 3));
  EXPECT_NE(0, StubInflate(stream, &out));
  stream[4] = 0xFF;
  EXPECT_TRUE(ZlibAccepts(stream, 3));
  EXPECT_EQ(0, StubInflate(stream, &out));
  EXPECT_EQ(Bytes({'a', 'b', 'c'}), out);
}

// Deflate's bits: values least significant bit first, Huffman codes most
// significant bit first.
class BitWriter {
 public:
  void Put(uint32_t value, int bits) {
    for (int i = 0; i < bits; ++i) PutBit((value >> i) & 1);
  }
  void PutCode(uint32_t code, int bits) {
    for (int i = bits - 1; i >= 0; --i) PutBit((code >> i) & 1);
  }
  Bytes bytes;

 private:
  void PutBit(uint32_t bit) {
    if (used_ % 8 == 0) bytes.push_back(0);
    bytes.back() |= static_cast<uint8_t>(bit << (used_ % 8));
    ++used_;
  }
  int used_ = 0;
};

// One dynamic block that should decode to "A": literal 'A' and the end of
// the block have codes of length 1, and one distance code is there. Each
// way of damaging its code tables gives a stream that the old stub read
// without complaint, with codes that cannot all exist.
enum class Tables { kSound, kLiteralsOverfull, kCodeLengthsOverfull };

Bytes OneLetterBlock(Tables tables) {
  BitWriter w;
  w.Put(1, 1);  // the last block
  w.Put(2, 2);  // dynamic codes
  // Lengths of the literal/length symbols 0 to 257 and of one distance.
  std::vector<int> lengths(259, 0);
  lengths[65] = 1;                                            // 'A'
  lengths[256] = 1;                                           // end of block
  lengths[258] = 1;                                           // the distance code
  if (tables == Tables::kLiteralsOverfull) lengths[257] = 1;  // a third code of one bit
  w.Put(258 - 257, 5);
  w.Put(1 - 1, 5);
  w.Put(18 - 4, 4);  // code length code lengths up to symbol 1 in the stored order
  // The code length code: symbol 1 of one bit, 0 and 18 (runs of zeros) of
  // two; overfull, all three of one bit, and runs of zeros are not used.
  const int order[18] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1};
  bool overfull = tables == Tables::kCodeLengthsOverfull;
  for (int symbol : order) {
    int length = 0;
    if (symbol == 1) length = 1;
    if (symbol == 0 || symbol == 18) length = overfull ? 1 : 2;
    w.Put(length, 3);
  }
  // Canonical codes: sound, 1 = "0", 0 = "10", 18 = "11"; overfull, 0 = "0"
  // and 1 = "1" (18 would need a code that one bit cannot hold).
  for (size_t i = 0; i < lengths.size();) {
    size_t zeros = 0;
    while (i + zeros < lengths.size() && lengths[i + zeros] == 0) ++zeros;
    if (!overfull && zeros >= 11) {
      size_t run = zeros > 138 ? 138 : zeros;
      w.PutCode(3, 2);
      w.Put(static_cast<uint32_t>(run - 11), 7);
      i += run;
    } else if (lengths[i] == 0) {
      overfull ? w.PutCode(0, 1) : w.PutCode(2, 2);
      ++i;
    } else {
      overfull ? w.PutCode(1, 1) : w.PutCode(0, 1);
      ++i;
    }
  }
  // The data: 'A' is "0" and the end of the block "1".
  w.PutCode(0, 1);
  w.PutCode(1, 1);
  return w.bytes;
}

struct DamagedTables {
  const char* name;
  Tables tables;
  bool sound;
};
void PrintTo(const DamagedTables& c, std::ostream* os) { *os << c.name; }

class StubInflateTables : public ::testing::TestWithParam<DamagedTables> {};

TEST_P(StubInflateTables, AcceptsWhatZlibAcceptsAndNothingElse) {
  Bytes stream = OneLetterBlock(GetParam().tables);
  ASSERT_EQ(GetParam().sound, ZlibAccepts(stream, 1)) << "the crafted stream itself";
  Bytes out(1);
  int result = StubInflate(stream, &out);
  if (GetParam().sound) {
    EXPECT_EQ(0, result);
    EXPECT_EQ('A', out[0]);
  } else {
    EXPECT_NE(0, result);
  }
}

INSTANTIATE_TEST_SUITE_P(Blocks, StubInflateTables,
                         ::testing::Values(DamagedTables{"Sound", Tables::kSound, true},
                                           DamagedTables{"LiteralCodesOverfull",
                                                         Tables::kLiteralsOverfull, false},
                                           DamagedTables{"CodeLengthCodesOverfull",
                                                         Tables::kCodeLengthsOverfull, false}),
                         [](const ::testing::TestParamInfo<DamagedTables>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace cg
