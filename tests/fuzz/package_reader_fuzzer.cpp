// Fuzz target of the package reader and the runtime's block services: the
// input becomes a setup file (or an uninstall information file) and its
// volume files, which are then read the way the runtime reads them, with
// skipping, partial reads and extraction mixed by the header bytes.
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "container/block_names.h"
#include "container/format.h"
#include "container/package_reader.h"
#include "container/volume_path.h"
#include "platform/host_path.h"
#include "runtime/block_services.h"
#include "tests/fuzz/package_input.h"

namespace {

std::string gHostFolder;
std::string gWindowsFolder;

// Does its work once per process: gWindowsFolder is set only after everything succeeded and so
// marks it as done. The process id keeps parallel fuzzers out of each other's files, and a folder
// that already exists is accepted if it is writable.
bool Prepare() {
  if (!gWindowsFolder.empty()) return true;
  const char* base = getenv("CG_FUZZ_DIR");
  std::string folder = std::string(base ? base : "/tmp") + "/cgfuzz-" + std::to_string(getpid());
  if (mkdir(folder.c_str(), 0700) != 0 && access(folder.c_str(), W_OK) != 0) return false;
  char windows[260];
  if (!cg::WindowsPathFromHost(folder.c_str(), windows, sizeof(windows))) return false;
  gHostFolder = folder;
  gWindowsFolder = windows;
  return true;
}

// Truncates, because each input reuses the same paths. A failed or short write aborts, so that a
// full disk is not mistaken for a damaged package.
void WriteFile(const std::string& hostPath, const std::string& head, const std::string& body) {
  int fd = open(hostPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) abort();
  if (!head.empty() && write(fd, head.data(), head.size()) != static_cast<ssize_t>(head.size())) {
    abort();
  }
  if (!body.empty() && write(fd, body.data(), body.size()) != static_cast<ssize_t>(body.size())) {
    abort();
  }
  close(fd);
}

int AllowVolume(const char*, unsigned volume) { return volume == 3 ? 1 : 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!Prepare()) abort();
  cg::fuzz::PackageInput input = cg::fuzz::ParsePackageInput(data, size);
  if (input.volumes.empty()) return 0;
  static const std::string kRuntimeHead(cg::kModuleSize, '\0');
  static const std::string kUninstallHead(cg::kUninstallHeadSize, '\0');
  // Must equal the length of the head written before volume 0, since the package is opened at this
  // offset.
  uint32_t offset = input.uninstallFile ? cg::kUninstallHeadSize : cg::kModuleSize;
  std::string setup = gWindowsFolder + "\\setup.exe";
  // Goes through all four possible volumes, not just those of this input: files left by an earlier
  // input are deleted, or the result would depend on the order of inputs.
  for (unsigned k = 0; k < 4; ++k) {
    char path[260];
    if (!cg::VolumePath(setup.c_str(), k, path, sizeof(path))) abort();
    char host[4096];
    if (!cg::HostPathFromWindows(path, host, sizeof(host))) abort();
    if (k < input.volumes.size()) {
      WriteFile(host, k == 0 ? (input.uninstallFile ? kUninstallHead : kRuntimeHead) : "",
                input.volumes[k]);
    } else {
      unlink(host);
    }
  }
  // Volume 3 is refused at the prompt, as a cancelled prompt would.
  cg::SetVolumePrompt(AllowVolume);
  cg::PackageReader* r = cg::OpenPackage(setup.c_str(), offset);
  if (!r) return 0;
  cg::FirstVolumeLengthOk(r);
  std::string target = gWindowsFolder + "\\out.bin";
  static uint8_t buffer[cg::kIoBufferSize];
  // The limit of 64 blocks bounds the time one input can take.
  for (int i = 0; i < 64; ++i) {
    cg::BlockInfo info;
    if (cg::ReadBlockHeader(r, &info) != 0) break;
    cg::BlockNameIs(r, cg::kBlockInstallInfo);
    // The low two bits of the stored CRC choose the way of reading, so the fuzz data itself
    // decides the mix: a CRC ending in hex 6 gives 2, extraction to a file.
    switch (info.crc & 3) {
      case 0:  // skipped unread
        break;
      case 1: {  // read in part
        // Asks for 1 to 4096 bytes, so the buffer must hold at least 4096. The block is not closed
        // here, which makes NextBlock move on from a partly read one.
        if (cg::OpenBlockData(r) == 0) cg::ReadBlockData(r, buffer, 1 + (info.dosDateTime & 4095));
        break;
      }
      case 2: {
        cg::ExtractFault fault;
        cg::ExtractBlockToFile(r, target.c_str(), buffer, sizeof(buffer), nullptr, nullptr, &fault);
        break;
      }
      case 3: {
        // The size comes from the header and may be far beyond what the input holds. Only blocks
        // declared under 1 MiB are loaded whole; larger ones are streamed through the fixed
        // buffer.
        if (info.uncompressedSize < (1u << 20)) {
          uint32_t length = 0;
          cg::FreeBlockMemory(cg::LoadBlockToMemory(r, 1, &length));
        } else if (cg::OpenBlockData(r) == 0) {
          // Both the end of the data (0) and a negative result end the loop.
          while (cg::ReadBlockData(r, buffer, sizeof(buffer)) > 0) {
          }
          cg::CheckBlockStreamEnd(r);
          cg::CloseBlockData(r);
        }
        break;
      }
    }
    // Reached after each of the four ways, whether or not the read succeeded, so advancing is
    // tried from unread, partly read and finished blocks.
    if (cg::NextBlock(r) != cg::kNextBlockOk) break;
  }
  cg::ClosePackage(r);
  cg::SetVolumePrompt(nullptr);
  return 0;
}
