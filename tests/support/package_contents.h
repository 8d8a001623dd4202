// Reads a whole package back with the container's reader, for checks.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

namespace cg {
namespace test {

struct ReadBlock {
  std::string name;
  std::string data;
  uint32_t dosTime = 0;
  uint32_t versionHigh = 0, versionLow = 0;
  uint32_t crc = 0;
};

struct PackageContents {
  bool ok = false;
  uint32_t totalSize = 0, volumeSize = 0, volumeCount = 0, blockCount = 0;
  std::vector<ReadBlock> blocks;
  std::vector<std::string> Names() const;
  const ReadBlock* Find(const std::string& name) const;
};

PackageContents ReadPackage(const std::string& setupPath);

// The block names of a source-folder file or empty folder ("bin\\" for a
// folder) and of an other file by its record number.
std::string SourceBlockName(const std::string& relative);
std::string OtherFileBlockName(int number);

}  // namespace test
}  // namespace cg
