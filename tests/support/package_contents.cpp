/*
 * Reads a finished package back through the package reader and keeps its sizes, headers and
 * unpacked blocks in memory for tests. Each block is checked against the checksum and size in its
 * header, and the first failure ends the walk with ok false.
 */
#include "tests/support/package_contents.h"

#include <stdio.h>
#include <zlib.h>

#include "container/block_names.h"
#include "container/format.h"
#include "container/package_reader.h"

namespace cg {
namespace test {

std::vector<std::string> PackageContents::Names() const {
  std::vector<std::string> names;
  for (const ReadBlock& block : blocks) names.push_back(block.name);
  return names;
}

// The pointer leads into blocks and holds only while that vector is unchanged.
const ReadBlock* PackageContents::Find(const std::string& name) const {
  for (const ReadBlock& block : blocks)
    if (block.name == name) return &block;
  return nullptr;
}

std::string SourceBlockName(const std::string& relative) { return kBlockSourcePrefix + relative; }

std::string OtherFileBlockName(int number) {
  char name[16];
  snprintf(name, sizeof name, kBlockOtherFileFormat, number);
  return name;
}

PackageContents ReadPackage(const std::string& setupPath) {
  PackageContents contents;
  PackageReader* reader = OpenPackage(setupPath.c_str(), kModuleSize);
  if (!reader) return contents;
  contents.totalSize = PackageTotalSize(reader);
  contents.volumeSize = PackageVolumeSize(reader);
  contents.volumeCount = PackageVolumeCount(reader);
  contents.blockCount = PackageBlockCount(reader);
  bool ok = true;
  for (uint32_t i = 0; i < contents.blockCount && ok; ++i) {
    // The reader already stands at the first block after opening, so only later ones need a step.
    if (i > 0 && NextBlock(reader) != kNextBlockOk) {
      ok = false;
      break;
    }
    BlockInfo info;
    if (ReadBlockHeader(reader, &info) != 0 || OpenBlockData(reader) != 0) {
      ok = false;
      break;
    }
    ReadBlock block;
    block.name = info.name;
    block.dosTime = info.dosDateTime;
    block.versionHigh = info.versionHigh;
    block.versionLow = info.versionLow;
    block.crc = info.crc;
    char buffer[16384];
    int32_t n;
    while ((n = ReadBlockData(reader, buffer, sizeof buffer)) > 0) block.data.append(buffer, n);
    // A negative count is a read error, and the block is then not closed on its own.
    if (n < 0 || CloseBlockData(reader) != 0) ok = false;
    uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(block.data.data()),
                         static_cast<uInt>(block.data.size()));
    if (crc != info.crc || block.data.size() != info.uncompressedSize) ok = false;
    // A block that fails its check is still kept, so a test can look at it.
    contents.blocks.push_back(block);
  }
  ClosePackage(reader);
  contents.ok = ok;
  return contents;
}

}  // namespace test
}  // namespace cg
