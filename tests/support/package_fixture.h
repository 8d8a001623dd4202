// Packages written by the real writer for the container tests: a runtime
// image stand-in of kModuleSize bytes, then the blocks given.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "container/deflate_sink.h"
#include "tests/support/scratch.h"

namespace cg {
namespace test {

struct BlockSpec {
  std::string name;
  Bytes data;
  uint32_t dosTime = 0;
  uint32_t versionHigh = 0xFFFFFFFF;
  uint32_t versionLow = 0xFFFFFFFF;
};

// Where a block's header began, as an offset into the whole package (all
// volumes joined), and where its data ended.
struct BlockPlace {
  uint64_t headerStart;
  uint64_t end;
};

struct PackageSpec {
  std::vector<BlockSpec> blocks;
  uint32_t volumeSize = 0xFFFFFFFF;
  const DeflateSink* sink = nullptr;  // zlib by default
  uint32_t pieceSize = 16384;         // data goes to the writer in pieces of this size
  uint32_t headSize = 65536;          // bytes written before the writer starts
};

// Writes the package; false (with a test failure) when any step fails.
bool WritePackage(const std::string& path, const PackageSpec& spec,
                  std::vector<BlockPlace>* places = nullptr);
// All volume files of a package joined, in order, while they exist.
Bytes JoinVolumes(const std::string& path);
std::string VolumeName(const std::string& path, unsigned volume);
// A varied set of blocks: empty ones, tiny, compressible, noise, long names.
std::vector<BlockSpec> MixedBlocks();

}  // namespace test
}  // namespace cg
