// The runtime image (Setuprun.exe), carried by the builder, which writes it
// unchanged at the head of every setup file.
#pragma once

#include <stdint.h>

namespace cg {

extern const unsigned char kRuntimeImage[];
extern const uint32_t kRuntimeImageSize;

}  // namespace cg
