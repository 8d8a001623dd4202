// Reads the version resource and the export names straight from a PE file,
// without loading it: the posix answers of platform/file_version.h, and on
// Windows a second opinion for tests.
#pragma once

#include <stdint.h>

namespace cg {

// The fixed file information's file version of resource 1 of type
// RT_VERSION (of 32-bit and 64-bit images, and of 16-bit modules); 1, or 0
// and both 0xFFFFFFFF when there is none.
int PeFileVersion(const char* path, uint32_t* high, uint32_t* low);
// Whether the export name table holds that exact name.
int PeExportsName(const char* path, const char* name);

}  // namespace cg
