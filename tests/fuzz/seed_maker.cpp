// Writes the fuzz target's seeds: real packages made by the writer, in the
// fuzz input form. Packages with the runtime head are single-volume (a full
// volume after a 65,536-byte head is too large for a seed); the volume logic
// is seeded through the 270-byte head with small volumes.
#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "container/block_names.h"
#include "container/format.h"
#include "container/volume_path.h"
#include "container/volume_writer.h"
#include "platform/file_io.h"
#include "platform/host_path.h"
#include "tests/fuzz/package_input.h"

namespace {

// A time of 0 also marks a block without version numbers; see MakeSeed.
struct Block {
  std::string name;
  std::string data;
  uint32_t time;
};

// The bytes depend on the arguments alone, so each run gives the same seeds. Noise takes bits 16
// to 23 of a wrapping 32-bit generator and hardly compresses; otherwise the eleven characters of
// the text repeat, which compresses well.
std::string Filler(size_t size, uint32_t seed, bool noise) {
  std::string out(size, '\0');
  uint32_t state = seed;
  for (size_t i = 0; i < size; ++i) {
    state = state * 1103515245u + 12345u;
    out[i] = noise ? static_cast<char>(state >> 16) : "setup text "[i % 11];
  }
  return out;
}

// Returns false only if the file does not open, which MakeSeed takes as the end of the volumes.
// The bytes are appended, so out should start empty.
bool ReadAll(const std::string& path, std::string* out) {
  cg::FileHandle file = cg::FileOpenRead(path.c_str());
  if (file == cg::kNoFile) return false;
  char piece[4096];
  for (int32_t got; (got = cg::FileRead(file, piece, sizeof(piece))) > 0;) out->append(piece, got);
  cg::FileClose(file);
  return true;
}

std::string gWork;

// Builds a package in the work folder with the real writer, reads its volumes back and saves them
// in the fuzz input form. The head is plain zeros, written and closed before the writer gets the
// path.
bool MakeSeed(const std::string& folder, const std::string& name, uint32_t head,
              uint32_t volumeSize, const cg::DeflateSink* sink, const std::vector<Block>& blocks) {
  std::string setup = gWork + "\\" + name + ".exe";
  cg::FileHandle file = cg::FileCreate(setup.c_str());
  std::string zeros(head, '\0');
  if (file == cg::kNoFile || cg::FileWrite(file, zeros.data(), head) != 0) return false;
  cg::FileClose(file);
  cg::VolumeWriter* w = cg::CreateVolumeWriter(setup.c_str(), head, volumeSize, sink);
  if (!w) return false;
  bool ok = true;
  for (const Block& b : blocks) {
    // After a first failure the && skips the remaining calls. A block with a time, such as
    // readme.txt, gets the versions 0x00020007 and 1, one with time 0 gets kNoVersion twice.
    ok = ok && cg::BeginBlock(w, b.name.c_str(), b.time, b.time ? 0x00020007 : cg::kNoVersion,
                              b.time ? 1 : cg::kNoVersion) == 0;
    ok = ok && cg::WriteBlockData(w, b.data.data(), static_cast<uint32_t>(b.data.size())) == 0;
    ok = ok && cg::EndBlock(w) == 0;
  }
  // The writer is finished even after a failed block, as this call stands before the test of ok.
  if (cg::FinishVolumeWriter(w) != 0 || !ok) return false;
  cg::fuzz::PackageInput input;
  input.uninstallFile = head == cg::kUninstallHeadSize;
  for (unsigned k = 0; k < 4; ++k) {
    char path[260];
    std::string bytes;
    if (!cg::VolumePath(setup.c_str(), k, path, sizeof(path)) || !ReadAll(path, &bytes)) break;
    // Only the first volume starts with the head, which is left out of the seed; uninstallFile
    // tells which size it had.
    input.volumes.push_back(k == 0 ? bytes.substr(head) : bytes);
  }
  std::string seed = cg::fuzz::EncodePackageInput(input);
  std::string out = folder + "\\" + name + ".seed";
  file = cg::FileCreate(out.c_str());
  if (file == cg::kNoFile) return false;
  int result = cg::FileWrite(file, seed.data(), static_cast<uint32_t>(seed.size()));
  cg::FileClose(file);
  return result == 0;
}

}  // namespace

int main(int argc, char** argv) {
  char folder[260];
  char work[260];
  if (argc != 3 || !cg::WindowsPathFromHost(argv[1], folder, sizeof(folder)) ||
      !cg::WindowsPathFromHost(argv[2], work, sizeof(work))) {
    fprintf(stderr, "usage: seed_maker SEED-FOLDER WORK-FOLDER\n");
    return 2;
  }
  // MakeSeed builds its paths from this, so it is set before the first call.
  gWork = work;
  const std::string source = cg::kBlockSourcePrefix;
  std::vector<Block> install = {
      {cg::kBlockInstallInfo, "[General]\r\nTitle=Demo\r\nLanguage=1\r\n", 0},
      {cg::kBlockWizardBitmap, Filler(300, 1, true), 0},
      {source, "", 0},
      {source + "readme.txt", Filler(900, 2, false), 0x5A8C6123},
      {source + "empty.dat", "", 0x5A8C6000},
      {"Misc1", Filler(200, 3, true), 0x4E210842}};
  // The byte 0x0a is the length of C:\App\a.x, ten characters.
  std::vector<Block> uninstall = {
      {cg::kBlockUninstallRecord, "[Folder]\r\nFolderCount=1\r\n1=C:\\App\r\n", 0},
      {cg::kBlockSourceFileList,
       "\x0a"
       "C:\\App\\a.x",
       0},
      {cg::kBlockWizardBitmap, Filler(700, 4, true), 0}};
  const cg::DeflateSink* zlib = cg::ZlibDeflateSink();
  const cg::DeflateSink* stored = cg::StoredDeflateSink();
  // The chain stops at the first seed that fails, so later ones are not written. The filler of the
  // install blocks alone is 300 + 900 + 200 = 1400 bytes, so stored without compression it does
  // not fit one volume of 900. The last seed has no blocks and holds what the writer makes of an
  // empty package.
  bool ok =
      MakeSeed(folder, "install-zlib", cg::kModuleSize, cg::kSingleVolume, zlib, install) &&
      MakeSeed(folder, "install-stored", cg::kModuleSize, cg::kSingleVolume, stored, install) &&
      MakeSeed(folder, "uninstall", cg::kUninstallHeadSize, cg::kSingleVolume, stored, uninstall) &&
      MakeSeed(folder, "volumes-zlib", cg::kUninstallHeadSize, 600, zlib, install) &&
      MakeSeed(folder, "volumes-stored", cg::kUninstallHeadSize, 900, stored, install) &&
      MakeSeed(folder, "empty", cg::kModuleSize, cg::kSingleVolume, zlib, {});
  if (!ok) fprintf(stderr, "seed_maker: a seed could not be written\n");
  return ok ? 0 : 1;
}
