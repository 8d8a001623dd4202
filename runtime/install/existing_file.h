// What the install worker knows about a file already at a destination, and
// whether the package's file is newer than it (overwrite code 1 and the
// replace dialog's default button).
#pragma once

#include <stdint.h>

#include "container/package_reader.h"
#include "runtime/rules/version_compare.h"

namespace cg {

struct ExistingFile {
  uint32_t size;         // low 32 bits
  LocalStamp lastWrite;  // local time
  VersionPair version;   // kNoVersion words when the file has no version resource
};

// Looks for exactly path (no wild cards: a name holding '*' or '?' is
// nothing); a folder of that name exists too. 1 with *file filled in, 0
// when nothing is there.
int ReadExistingFile(const char* path, ExistingFile* file);

// The package's file (its block) against the existing file: by version, and
// on equal versions by local time.
FileAge PackageFileAge(const BlockInfo& block, const ExistingFile& existing);

}  // namespace cg
