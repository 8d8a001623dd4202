// The unpack stub's inflater: raw deflate streams, as the image packer
// writes them with zlib, into a buffer of exactly their size. Its code and
// its one table sit in the stub's own sections, since it runs before the
// packed sections exist; nothing here calls out of them or uses a table
// the compiler would place elsewhere. Included by the stub alone (compiled
// with its options) and by the inflater's test.
#pragma once

#include <stdint.h>

#include "runtime/image/packed_image.h"

#define CG_STUB_CODE __attribute__((section(CG_STUB_CODE_SECTION), noinline))

namespace cg {
namespace {

// Symbol orders of the code length code, as the deflate format fixes it.
__attribute__((section(CG_STUB_DATA_SECTION))) volatile uint8_t codeLengthOrder[19] = {
    16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

struct BitReader {
  const uint8_t* in;
  const uint8_t* end;
  uint32_t bits;
  int count;
  int overrun;
};

struct Huffman {
  uint16_t count[16];    // codes of each length
  uint16_t symbol[320];  // symbols ordered by code
};

CG_STUB_CODE uint32_t TakeBits(BitReader* reader, int n) {
  while (reader->count < n) {
    uint32_t byte = 0;
    if (reader->in < reader->end)
      byte = *reader->in++;
    else
      reader->overrun = 1;
    reader->bits |= byte << reader->count;
    reader->count += 8;
  }
  uint32_t value = reader->bits & ((1u << n) - 1);
  reader->bits >>= n;
  reader->count -= n;
  return value;
}

// Canonical codes from their lengths. -1 when the lengths ask for more
// codes than their bits can tell apart, which only a damaged stream does;
// a set with codes to spare is kept, since a spare code fails when decoded.
CG_STUB_CODE int BuildHuffman(Huffman* code, const uint8_t* lengths, int symbols) {
  uint16_t offsets[16];
  for (int i = 0; i < 16; ++i) code->count[i] = 0;
  for (int i = 0; i < symbols; ++i) code->count[lengths[i]]++;
  code->count[0] = 0;
  int left = 1;  // codes still free at the current length
  offsets[1] = 0;
  for (int length = 1; length < 16; ++length) {
    left = 2 * left - code->count[length];
    if (left < 0) return -1;
    if (length < 15) offsets[length + 1] = offsets[length] + code->count[length];
  }
  for (int i = 0; i < symbols; ++i)
    if (lengths[i] != 0) code->symbol[offsets[lengths[i]]++] = static_cast<uint16_t>(i);
  return 0;
}

CG_STUB_CODE int DecodeSymbol(BitReader* reader, const Huffman* code) {
  int value = 0, first = 0, index = 0;
  for (int length = 1; length < 16; ++length) {
    value |= static_cast<int>(TakeBits(reader, 1));
    int count = code->count[length];
    if (value - first < count) return code->symbol[index + value - first];
    index += count;
    first = (first + count) << 1;
    value <<= 1;
  }
  return -1;
}

// The base length or distance of a code and its extra bits, computed
// rather than tabled so that nothing lives in a packed section.
CG_STUB_CODE uint32_t LengthBase(int index, int* extra) {
  uint32_t base = 3;
  for (int i = 0; i < index; ++i) base += 1u << (i < 8 ? 0 : (i - 4) >> 2);
  *extra = index < 8 ? 0 : (index - 4) >> 2;
  if (index == 28) {
    *extra = 0;
    return 258;
  }
  return base;
}

CG_STUB_CODE uint32_t DistanceBase(int index, int* extra) {
  uint32_t base = 1;
  for (int i = 0; i < index; ++i) base += 1u << (i < 4 ? 0 : (i - 2) >> 1);
  *extra = index < 4 ? 0 : (index - 2) >> 1;
  return base;
}

struct Output {
  uint8_t* at;
  uint8_t* start;
  uint8_t* end;
};

CG_STUB_CODE int InflateCodes(BitReader* reader, Output* out, const Huffman* lengths,
                              const Huffman* distances) {
  for (;;) {
    int symbol = DecodeSymbol(reader, lengths);
    if (symbol < 0 || reader->overrun) return -1;
    if (symbol < 256) {
      if (out->at >= out->end) return -1;
      *out->at++ = static_cast<uint8_t>(symbol);
      continue;
    }
    if (symbol == 256) return 0;
    if (symbol > 285) return -1;
    int extra;
    uint32_t length = LengthBase(symbol - 257, &extra);
    length += TakeBits(reader, extra);
    int distanceSymbol = DecodeSymbol(reader, distances);
    if (distanceSymbol < 0 || distanceSymbol > 29) return -1;
    uint32_t distance = DistanceBase(distanceSymbol, &extra);
    distance += TakeBits(reader, extra);
    if (distance > static_cast<uint32_t>(out->at - out->start) ||
        length > static_cast<uint32_t>(out->end - out->at))
      return -1;
    for (uint32_t i = 0; i < length; ++i, ++out->at) *out->at = *(out->at - distance);
  }
}

CG_STUB_CODE int InflateDynamic(BitReader* reader, Output* out) {
  uint8_t lengths[320];
  Huffman lengthCode, distanceCode;
  int literalCount = static_cast<int>(TakeBits(reader, 5)) + 257;
  int distanceCount = static_cast<int>(TakeBits(reader, 5)) + 1;
  int codeLengthCount = static_cast<int>(TakeBits(reader, 4)) + 4;
  if (literalCount > 286 || distanceCount > 30) return -1;
  for (int i = 0; i < 19; ++i) lengths[codeLengthOrder[i]] = 0;
  for (int i = 0; i < codeLengthCount; ++i)
    lengths[codeLengthOrder[i]] = static_cast<uint8_t>(TakeBits(reader, 3));
  if (BuildHuffman(&lengthCode, lengths, 19) != 0) return -1;
  int total = literalCount + distanceCount;
  for (int i = 0; i < total;) {
    int symbol = DecodeSymbol(reader, &lengthCode);
    if (symbol < 0 || reader->overrun) return -1;
    if (symbol < 16) {
      lengths[i++] = static_cast<uint8_t>(symbol);
      continue;
    }
    uint8_t repeated = 0;
    int times;
    if (symbol == 16) {
      if (i == 0) return -1;
      repeated = lengths[i - 1];
      times = 3 + static_cast<int>(TakeBits(reader, 2));
    } else if (symbol == 17) {
      times = 3 + static_cast<int>(TakeBits(reader, 3));
    } else {
      times = 11 + static_cast<int>(TakeBits(reader, 7));
    }
    if (i + times > total) return -1;
    while (times-- > 0) lengths[i++] = repeated;
  }
  if (BuildHuffman(&lengthCode, lengths, literalCount) != 0 ||
      BuildHuffman(&distanceCode, lengths + literalCount, distanceCount) != 0)
    return -1;
  return InflateCodes(reader, out, &lengthCode, &distanceCode);
}

CG_STUB_CODE int InflateFixed(BitReader* reader, Output* out) {
  uint8_t lengths[320];
  Huffman lengthCode, distanceCode;
  for (int i = 0; i < 288; ++i) lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
  if (BuildHuffman(&lengthCode, lengths, 288) != 0) return -1;
  for (int i = 0; i < 30; ++i) lengths[i] = 5;
  if (BuildHuffman(&distanceCode, lengths, 30) != 0) return -1;
  return InflateCodes(reader, out, &lengthCode, &distanceCode);
}

CG_STUB_CODE int InflateStored(BitReader* reader, Output* out) {
  reader->bits = 0;
  reader->count = 0;
  if (reader->end - reader->in < 4) return -1;
  uint32_t length = reader->in[0] | (reader->in[1] << 8);
  uint32_t check = reader->in[2] | (reader->in[3] << 8);
  reader->in += 4;
  if ((length ^ 0xFFFF) != check || length > static_cast<uint32_t>(reader->end - reader->in) ||
      length > static_cast<uint32_t>(out->end - out->at))
    return -1;
  while (length-- > 0) *out->at++ = *reader->in++;
  return 0;
}

// A raw deflate stream into exactly size bytes at target. 0 on success.
CG_STUB_CODE int Inflate(const uint8_t* source, uint32_t sourceSize, uint8_t* target,
                         uint32_t size) {
  BitReader reader = {source, source + sourceSize, 0, 0, 0};
  Output out = {target, target, target + size};
  int last;
  do {
    last = static_cast<int>(TakeBits(&reader, 1));
    int type = static_cast<int>(TakeBits(&reader, 2));
    int result = type == 0   ? InflateStored(&reader, &out)
                 : type == 1 ? InflateFixed(&reader, &out)
                 : type == 2 ? InflateDynamic(&reader, &out)
                             : -1;
    if (result != 0 || reader.overrun) return -1;
  } while (!last);
  return out.at == out.end ? 0 : -1;
}

}  // namespace
}  // namespace cg
