// The fuzz input form of a profile file and the operations run on it: two
// bytes giving the length of the file image (little endian), the image, then
// the script. Each operation of the script is an operation byte followed by
// its arguments; a text argument is a byte b, then
//   b below 0x80: b bytes of literal text (cut at a zero byte),
//   b from 0x80:  name number b - 0x80 of the names the file already holds,
// so that scripts reach the sections and keys of the image.
#pragma once

#include <stdint.h>

#include <string>

namespace cg {
namespace fuzz {

enum class ProfileOp : uint8_t {
  kReadText,
  kReadInteger,
  kKeyExists,
  kKeyNames,
  kSectionNames,
  kWriteText,
  kDeleteKey,
  kDeleteSection,
  kWriteInteger,
};
constexpr unsigned kProfileOpCount = 9;
constexpr uint8_t kNameReference = 0x80;

// Reads the input from its start; past the end every read gives zeros.
class ProfileInput {
 public:
  ProfileInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  std::string Image();
  bool AtEnd() const { return pos_ >= size_; }
  uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  uint32_t Word();
  // A literal text of length bytes (cut at a zero byte, which ends a name
  // handed to the operations anyway).
  std::string Literal(size_t length);

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// The encoder of the seed maker: the image, then the script bytes as given.
std::string EncodeProfileInput(const std::string& image, const std::string& script);
// Script pieces.
std::string LiteralArgument(const std::string& text);
std::string NameArgument(unsigned number);

}  // namespace fuzz
}  // namespace cg
