// The fuzz input form of a package: one byte giving the layout, then the
// bytes of each volume file. Volume 0 is what follows the head (the runtime
// image or the 270-byte uninstall head, written as zeros); the lengths of
// all but the last volume come first, three bytes each.
//
//   byte 0, bits 0-1: number of volume files - 1
//   byte 0, bit 2:    uninstall information file (head of 270 bytes)
//   bytes 1...:       3-byte little-endian lengths of volumes 0 to n-2
//   rest:             the volume bytes, one after another
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

namespace cg {
namespace fuzz {

struct PackageInput {
  bool uninstallFile = false;
  std::vector<std::string> volumes;  // volume 0 without its head
};

// Splits fuzz data; lengths that run past the end are cut to what is there.
PackageInput ParsePackageInput(const uint8_t* data, size_t size);
std::string EncodePackageInput(const PackageInput& input);

}  // namespace fuzz
}  // namespace cg
