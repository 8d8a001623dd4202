/*
 * Splits fuzz bytes into an image, numbers and texts by moving one cursor forward, and builds the
 * same layout for seeds. Image must be read first, as its length leads the input. Input that runs
 * out gives shorter or empty results.
 */
#include "tests/fuzz/profile_input.h"

#include <string.h>

namespace cg {
namespace fuzz {

std::string ProfileInput::Image() {
  size_t length = Byte();
  length |= static_cast<size_t>(Byte()) << 8;
  if (length > size_ - pos_) length = size_ > pos_ ? size_ - pos_ : 0;
  std::string image(reinterpret_cast<const char*>(data_ + pos_), length);
  pos_ += length;
  return image;
}

uint32_t ProfileInput::Word() {
  uint32_t word = 0;
  for (int i = 0; i < 4; ++i) word |= static_cast<uint32_t>(Byte()) << (8 * i);
  return word;
}

std::string ProfileInput::Literal(size_t length) {
  if (pos_ >= size_) return "";
  if (length > size_ - pos_) length = size_ - pos_;
  const char* begin = reinterpret_cast<const char*>(data_ + pos_);
  // The cursor passes the whole literal even if a zero cuts it: of "ab", 0, "cd" the text is "ab",
  // and the next read starts after "cd".
  pos_ += length;
  const void* zero = memchr(begin, 0, length);
  if (zero != nullptr) length = static_cast<const char*>(zero) - begin;
  return std::string(begin, length);
}

std::string EncodeProfileInput(const std::string& image, const std::string& script) {
  std::string out;
  out += static_cast<char>(image.size() & 0xFF);
  out += static_cast<char>((image.size() >> 8) & 0xFF);
  return out + image + script;
}

std::string LiteralArgument(const std::string& text) {
  // At most 127 bytes, so the length byte stays below kNameReference.
  std::string cut = text.substr(0, kNameReference - 1);
  return std::string(1, static_cast<char>(cut.size())) + cut;
}

std::string NameArgument(unsigned number) {
  return std::string(1, static_cast<char>(kNameReference + (number & 0x7F)));
}

}  // namespace fuzz
}  // namespace cg
