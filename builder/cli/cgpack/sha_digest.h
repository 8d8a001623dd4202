// SHA-1 and SHA-256, the digests Authenticode signs a file with, so that
// cgpack can tell whether a signature covers exactly the bytes of a package
// without any other program.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <vector>

namespace cg {

enum class DigestKind { kSha1, kSha256 };

class Digest {
 public:
  explicit Digest(DigestKind kind);
  void Update(const uint8_t* bytes, size_t count);
  // The digest of everything given; the object is spent afterwards.
  std::vector<uint8_t> Final();

 private:
  void Block(const uint8_t* block);

  DigestKind kind_;
  uint32_t state_[8];
  uint8_t buffer_[64];
  size_t buffered_ = 0;
  uint64_t length_ = 0;  // bytes given
};

}  // namespace cg
