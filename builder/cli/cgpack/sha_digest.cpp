/*
 * Computes SHA-1 or SHA-256 over bytes that may arrive in pieces of any size. Update feeds full
 * 64-byte blocks to Block and keeps the remainder in buffer_, while Block folds each one into
 * state_. Final pads the remainder through Update and writes out the state, so it must come last
 * and once: the object has then taken in the padding as well.
 */
#include "builder/cli/cgpack/sha_digest.h"

#include <string.h>

namespace cg {

namespace {

// Both rotations need n from 1 to 31, since a shift by 32 is undefined; the callers here pass
// constants in that range.
uint32_t Rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }
uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// Reads big-endian whatever the machine's byte order. The casts come before the shifts because a
// byte from 0x80 up, shifted by 24 as an int, would not fit.
uint32_t Be32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
         static_cast<uint32_t>(p[2]) << 8 | p[3];
}

const uint32_t kSha256Rounds[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

}  // namespace

Digest::Digest(DigestKind kind) : kind_(kind) {
  static const uint32_t kSha1Start[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476,
                                         0xC3D2E1F0};
  static const uint32_t kSha256Start[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                           0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  // SHA-1 sets only five words, so the other three stay zero.
  memset(state_, 0, sizeof state_);
  if (kind_ == DigestKind::kSha1)
    memcpy(state_, kSha1Start, sizeof kSha1Start);
  else
    memcpy(state_, kSha256Start, sizeof kSha256Start);
}

void Digest::Block(const uint8_t* block) {
  if (kind_ == DigestKind::kSha1) {
    uint32_t w[80];
    for (int i = 0; i < 16; ++i) w[i] = Be32(block + 4 * i);
    // The 16 words of the block are stretched to one word per round, each built from earlier
    // entries, so the array must be filled in rising order.
    for (int i = 16; i < 80; ++i) w[i] = Rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3], e = state_[4];
    for (int i = 0; i < 80; ++i) {
      uint32_t f, k;
      if (i < 20) {
        f = (b & c) | (~b & d);
        k = 0x5A827999;
      } else if (i < 40) {
        f = b ^ c ^ d;
        k = 0x6ED9EBA1;
      } else if (i < 60) {
        f = (b & c) | (b & d) | (c & d);
        k = 0x8F1BBCDC;
      } else {
        f = b ^ c ^ d;
        k = 0xCA62C1D6;
      }
      uint32_t t = Rotl(a, 5) + f + e + k + w[i];
      e = d;
      d = c;
      c = Rotl(b, 30);
      b = a;
      a = t;
    }
    // The result is added to the old state, not stored over it; this chains each block to those
    // before it.
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
    state_[4] += e;
    return;
  }
  uint32_t w[64];
  for (int i = 0; i < 16; ++i) w[i] = Be32(block + 4 * i);
  for (int i = 16; i < 64; ++i) {
    uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
    uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  uint32_t v[8];
  memcpy(v, state_, sizeof v);
  for (int i = 0; i < 64; ++i) {
    uint32_t s1 = Rotr(v[4], 6) ^ Rotr(v[4], 11) ^ Rotr(v[4], 25);
    uint32_t ch = (v[4] & v[5]) ^ (~v[4] & v[6]);
    uint32_t t1 = v[7] + s1 + ch + kSha256Rounds[i] + w[i];
    uint32_t s0 = Rotr(v[0], 2) ^ Rotr(v[0], 13) ^ Rotr(v[0], 22);
    uint32_t maj = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
    uint32_t t2 = s0 + maj;
    // Moves the eight working words up by one place; the ranges overlap, hence memmove. The old
    // v[3] now sits in v[4] and takes t1, and v[0] is replaced. t1 and t2 must be computed before
    // the move.
    memmove(v + 1, v, 7 * sizeof v[0]);
    v[4] += t1;
    v[0] = t1 + t2;
  }
  for (int i = 0; i < 8; ++i) state_[i] += v[i];
}

void Digest::Update(const uint8_t* bytes, size_t count) {
  length_ += count;
  while (count > 0) {
    // Full blocks are hashed straight from the input, but only while nothing is buffered, or bytes
    // would be taken out of order. After 100 bytes, 64 are hashed and 36 kept; 30 more fill the
    // block with 28 and leave 2.
    if (buffered_ == 0 && count >= sizeof buffer_) {
      Block(bytes);
      bytes += sizeof buffer_;
      count -= sizeof buffer_;
      continue;
    }
    size_t take = sizeof buffer_ - buffered_;
    if (take > count) take = count;
    memcpy(buffer_ + buffered_, bytes, take);
    buffered_ += take;
    bytes += take;
    count -= take;
    if (buffered_ == sizeof buffer_) {
      Block(buffer_);
      buffered_ = 0;
    }
  }
}

std::vector<uint8_t> Digest::Final() {
  // Taken before the padding goes through Update, which adds to length_.
  uint64_t bits = length_ * 8;
  uint8_t pad[72] = {0x80};
  // The padding ends 8 bytes short of a block, leaving room for the bit count. With 3 bytes
  // buffered it is 53 long, and 3 + 53 + 8 = 64. With 60 there is no room, so it is 60 long and
  // fills two blocks: 60 + 60 + 8 = 128. The longest case, 56 buffered, needs 64 + 8 = 72 bytes,
  // the size of pad.
  size_t padLength = (buffered_ < 56 ? 56 : 120) - buffered_;
  for (int i = 0; i < 8; ++i) pad[padLength + i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
  Update(pad, padLength + 8);
  // Five words give the 20 bytes of SHA-1, eight the 32 bytes of SHA-256, each with its high byte
  // first.
  size_t words = kind_ == DigestKind::kSha1 ? 5 : 8;
  std::vector<uint8_t> digest;
  for (size_t i = 0; i < words; ++i)
    for (int shift = 24; shift >= 0; shift -= 8)
      digest.push_back(static_cast<uint8_t>(state_[i] >> shift));
  return digest;
}

}  // namespace cg
