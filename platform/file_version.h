// The version of a file (its version resource's fixed file information)
// and whether it exports a function.
#pragma once

#include <stdint.h>

namespace cg {

// 1 and the file version's high and low 32 bits, or 0 and both 0xFFFFFFFF
// when the file has no version resource.
int FileVersion(const char* path, uint32_t* high, uint32_t* low);

// Whether the file exports a function of that exact name. The file's own
// code is not run: on Windows it is mapped without calling its entry point
// or loading what it imports.
int FileExportsName(const char* path, const char* name);

}  // namespace cg
