// Byte layout of a package and of the uninstall information file: a head (the
// runtime program, or the 270-byte uninstall head), a 17-byte package header
// and named blocks, each a block header followed by a raw deflate stream. All
// integers are little-endian.
#pragma once

#include <stdint.h>

namespace cg {

// Size of the runtime program at the head of every setup file. The builder,
// the reader's header offset and the bootstrap's copy all use this one value.
const uint32_t kModuleSize = 65536;

const uint32_t kPackageHeaderSize = 17;
// Tag, six 32-bit fields and the name length byte; the name follows.
const uint32_t kBlockHeaderFixedSize = 29;
const uint32_t kMaxBlockNameLength = 255;

// Volume size of a package that is not split.
const uint32_t kSingleVolume = 0xFFFFFFFF;
// The volume count is one byte: the setup file and at most 254 further files.
const uint32_t kMaxVolumeCount = 255;
// Version fields of a block that has no file version.
const uint32_t kNoVersion = 0xFFFFFFFF;

// Compressed data moves in pieces of this size in both directions.
const uint32_t kIoBufferSize = 16384;

const char kPackageTag[4] = {'C', 'G', 'A', 'H'};
const char kBlockTag[4] = {'C', 'G', 'F', 'H'};

// Uninstall information file: signature with its zero byte, the product title
// (260 bytes) and the language byte, then the package header.
const uint32_t kUninstallHeadSize = 270;
const uint32_t kUninstallSignatureSize = 9;
const char kUninstallSignature[kUninstallSignatureSize] = {'C', 'G', 'U', 'I', '0',
                                                           '2', '0', '7', '\0'};
const uint32_t kUninstallTitleOffset = 9;
const uint32_t kUninstallTitleSize = 260;
const uint32_t kUninstallLanguageOffset = 269;

// Standard volume sizes offered for floppy disks.
const uint32_t kVolume12M = 1213952;
const uint32_t kVolume144M = 1457664;
const uint32_t kVolume288M = 2915328;

}  // namespace cg
