/*
 * Builds test packages with the real volume writer and reads them back as plain bytes.
 * WritePackage lays down headSize bytes of noise, has the writer continue behind them, and takes
 * each block through begin, data and end, noting the writer's position around it. JoinVolumes
 * strings the volume files together, so those positions serve as indexes into its result.
 * MixedBlocks supplies blocks of varied sizes and names.
 */
#include "tests/support/package_fixture.h"

#include <gtest/gtest.h>

#include "container/volume_path.h"
#include "container/volume_writer.h"
#include "platform/file_io.h"

namespace cg {
namespace test {

bool WritePackage(const std::string& path, const PackageSpec& spec,
                  std::vector<BlockPlace>* places) {
  WriteWhole(path, Pattern(spec.headSize, 7, true));
  VolumeWriter* writer = CreateVolumeWriter(path.c_str(), spec.headSize, spec.volumeSize,
                                            spec.sink ? spec.sink : ZlibDeflateSink());
  if (!writer) {
    ADD_FAILURE() << "writer not created for " << path;
    return false;
  }
  // Each earlier volume counts as a full volumeSize: volume 2 at position 500 with a volumeSize of
  // 100000 gives 200500. The product is taken in 64 bits.
  auto place = [&]() {
    uint64_t volume = WriterCurrentVolume(writer);
    return volume * spec.volumeSize + WriterVolumePosition(writer);
  };
  bool ok = true;
  for (const BlockSpec& block : spec.blocks) {
    BlockPlace here;
    here.headerStart = place();
    ok = BeginBlock(writer, block.name.c_str(), block.dosTime, block.versionHigh,
                    block.versionLow) == 0;
    // pieceSize is the step and must be above zero. By default a 40000-byte block goes out as
    // 16384, 16384 and 7232 bytes; an empty block makes no WriteBlockData call.
    for (size_t at = 0; ok && at < block.data.size(); at += spec.pieceSize) {
      size_t n = std::min<size_t>(spec.pieceSize, block.data.size() - at);
      ok = WriteBlockData(writer, block.data.data() + at, static_cast<uint32_t>(n)) == 0;
    }
    ok = ok && EndBlock(writer) == 0;
    here.end = place();
    if (places) places->push_back(here);
    if (!ok) {
      ADD_FAILURE() << "writing block " << block.name << " failed, fault "
                    << WriterLastFault(writer);
      break;
    }
  }
  // Finishing also runs after a failed block, but its result is reported only if the blocks went
  // well, so one failure is not reported twice.
  int finished = FinishVolumeWriter(writer);
  if (ok && finished != 0) ADD_FAILURE() << "finish failed";
  return ok && finished == 0;
}

std::string VolumeName(const std::string& path, unsigned volume) {
  char out[260];
  EXPECT_TRUE(VolumePath(path.c_str(), volume, out, sizeof(out)));
  return out;
}

Bytes JoinVolumes(const std::string& path) {
  Bytes all;
  // Stops at the first missing number, so a gap hides the volumes behind it.
  for (unsigned k = 0; k < 256 && Exists(VolumeName(path, k)); ++k) {
    Bytes part = ReadWhole(VolumeName(path, k));
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

std::vector<BlockSpec> MixedBlocks() {
  std::vector<BlockSpec> blocks;
  auto add = [&](const std::string& name, Bytes data, uint32_t time) {
    BlockSpec b;
    b.name = name;
    b.data = std::move(data);
    b.dosTime = time;
    b.versionHigh = time ? 0x00020007 : 0xFFFFFFFF;
    b.versionLow = time ? 0x00000001 : 0xFFFFFFFF;
    blocks.push_back(b);
  };
  add("CGII", Pattern(700, 1, false), 0);
  add("CGWB", Pattern(40000, 2, true), 0);
  add("Src\\", Bytes(), 0);
  add("Src\\empty.txt", Bytes(), 0x5A8C6000);
  add("Src\\readme.txt", Pattern(90000, 3, false), 0x5A8C6123);
  add("Src\\bin\\app.exe", Pattern(70000, 4, true), 0x4E210842);
  add("Src\\" + std::string(240, 'n'), Pattern(1, 5, true), 0x3A210000);
  add("Misc1", Pattern(16384, 6, true), 0x5A8C6000);
  add("Misc2", Pattern(33000, 7, false), 0x5A8C6000);
  return blocks;
}

}  // namespace test
}  // namespace cg
