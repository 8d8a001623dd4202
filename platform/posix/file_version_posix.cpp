// On posix the answers come from reading the PE file itself.
#include "platform/file_version.h"

#include "platform/pe_reader.h"

namespace cg {

int FileVersion(const char* path, uint32_t* high, uint32_t* low) {
  return PeFileVersion(path, high, low);
}

int FileExportsName(const char* path, const char* name) { return PeExportsName(path, name); }

}  // namespace cg
