// Reads the version resource, the export names and the imported modules
// straight from a PE file, without loading it: the posix answers of
// platform/file_version.h, and on Windows a second opinion for tests.
#pragma once

#include <stdint.h>

namespace cg {

// The fixed file information's file version of resource 1 of type
// RT_VERSION (of 32-bit and 64-bit images, and of 16-bit modules); 1, or 0
// and both 0xFFFFFFFF when there is none.
int PeFileVersion(const char* path, uint32_t* high, uint32_t* low);
// Whether the export name table holds that exact name.
int PeExportsName(const char* path, const char* name);

// Told the name of each module the image imports from, as its import
// directory spells it ("KERNEL32.dll"), then of each it imports from late
// (the delay-load directory).
typedef void (*ImportedModule)(const char* name, void* context);
// 1 when both directories were read to their end (an image without imports
// has read them), 0 for a file that is no PE image or a damaged directory.
int PeImportedModules(const char* path, ImportedModule onModule, void* context);

}  // namespace cg
