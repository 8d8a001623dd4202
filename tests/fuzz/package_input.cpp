/*
 * Turns flat fuzz bytes into volume contents and back. Parsing accepts any bytes, and it restores
 * what encoding wrote for one to four volumes if all but the last are under 16 MiB.
 */
#include "tests/fuzz/package_input.h"

namespace cg {
namespace fuzz {

PackageInput ParsePackageInput(const uint8_t* data, size_t size) {
  PackageInput input;
  if (size == 0) return input;
  size_t count = (data[0] & 3) + 1;
  input.uninstallFile = (data[0] & 4) != 0;
  size_t at = 1;
  std::vector<size_t> lengths;
  for (size_t k = 0; k + 1 < count; ++k) {
    size_t length = 0;
    for (int i = 0; i < 3; ++i)
      length |= at < size ? static_cast<size_t>(data[at++]) << (8 * i) : 0;
    lengths.push_back(length);
  }
  for (size_t k = 0; k < count; ++k) {
    size_t left = size - at;
    // For the bytes 01 05 00 00 41 42, volume 0 claims 5 bytes but only 2 are left: it takes both
    // and volume 1 is empty.
    size_t length = k < lengths.size() && lengths[k] < left ? lengths[k] : left;
    input.volumes.emplace_back(reinterpret_cast<const char*>(data + at), length);
    at += length;
  }
  return input;
}

std::string EncodePackageInput(const PackageInput& input) {
  std::string out(
      1, static_cast<char>(((input.volumes.size() - 1) & 3) | (input.uninstallFile ? 4 : 0)));
  for (size_t k = 0; k + 1 < input.volumes.size(); ++k) {
    size_t length = input.volumes[k].size();
    for (int i = 0; i < 3; ++i) out += static_cast<char>(length >> (8 * i));
  }
  for (const std::string& v : input.volumes) out += v;
  return out;
}

}  // namespace fuzz
}  // namespace cg
