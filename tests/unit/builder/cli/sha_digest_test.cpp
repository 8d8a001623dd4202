// The digests cgpack compares with a signature's: the published test
// vectors, fed whole and in pieces of every size around a block.
#include "builder/cli/cgpack/sha_digest.h"

#include <gtest/gtest.h>

#include <string>

namespace cg {
namespace {

// Feeds every message to a Digest once in a single Update and again in a run of shorter ones, then
// compares the lower-case hex of Final with the text in the table. A Digest gathers its bytes in
// the order they are given and is finished by Final, so each kind and each piece size starts with
// a fresh one. A failure names the message length, and for the split runs the piece size too.
std::string Hex(const std::vector<uint8_t>& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  for (uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

struct Vector {
  std::string message;
  const char* sha1;
  const char* sha256;
};

const Vector kVectors[] = {
    {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
     "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d",
     "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    // 56 bytes: the length no longer fits the block it ends in.
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "84983e441c3bd26ebaae4aa1f95129e5e54670f1",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f",
     "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

TEST(Digest, PublishedVectorsWholeAndInPieces) {
  for (const Vector& v : kVectors) {
    for (DigestKind kind : {DigestKind::kSha1, DigestKind::kSha256}) {
      const char* expected = kind == DigestKind::kSha1 ? v.sha1 : v.sha256;
      Digest whole(kind);
      whole.Update(reinterpret_cast<const uint8_t*>(v.message.data()), v.message.size());
      EXPECT_EQ(Hex(whole.Final()), expected) << v.message.size();
      // Both digests work on 64-byte blocks: 63 and 65 make the pieces drift across the block
      // ends, 64 meets them exactly, and 1000 holds 15 blocks and 40 bytes over.
      for (size_t piece : {1, 63, 64, 65, 1000}) {
        Digest pieces(kind);
        // For the empty message this loop never runs, so Final is reached without any Update.
        for (size_t at = 0; at < v.message.size(); at += piece) {
          size_t count = v.message.size() - at < piece ? v.message.size() - at : piece;
          pieces.Update(reinterpret_cast<const uint8_t*>(v.message.data()) + at, count);
        }
        EXPECT_EQ(Hex(pieces.Final()), expected) << v.message.size() << " in " << piece;
      }
    }
  }
}

}  // namespace
}  // namespace cg
