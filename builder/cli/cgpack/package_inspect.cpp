/*
 * Tells a package from an uninstall information file, then lists, verifies or extracts its blocks
 * through one sequential reader. Work starts in Open, where DetectLayout finds the offset of the
 * package header; NextBlock then steps from block to block. Extraction verifies, lists and checks
 * the names first, and opens the file once more to write. The volume prompt and gLastVolume are
 * shared by all readers, so one OpenedPackage must be gone before the next is opened.
 */
#include "builder/cli/cgpack/package_inspect.h"

#include <stdio.h>
#include <string.h>

#include "container/format.h"
#include "container/package_reader.h"
#include "container/volume_path.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "runtime/block_services.h"
#include "settings/record_limits.h"

namespace cg {

std::string ShownBlockName(const std::string& name) {
  // A name is the package's own text: control characters and escape
  // sequences in it must not reach the terminal as such.
  std::string shown;
  // The loop variable is unsigned so that bytes from 0x80 up, which make up Korean text, compare
  // above 0x20 and pass unchanged; as negative chars they would be escaped. The byte 0x1B comes
  // out as the four characters \x1B. A backslash in the name is not doubled, so the result is for
  // display and cannot be turned back into the name.
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F) {
      char escaped[8];
      snprintf(escaped, sizeof escaped, "\\x%02X", c);
      shown += escaped;
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
}

namespace {

// The volume last asked for, so that a failure right after it can name it.
std::string gLastVolume;

// Open installs this as the volume prompt. It asks nobody and just records the path for ReadFault.
int NoteVolume(const char* path, unsigned) {
  gLastVolume = path;
  return 0;
}

// -1 when the file cannot be opened.
int64_t FileSize(const std::string& path) {
  FileHandle file = FileOpenRead(path.c_str());
  if (file == kNoFile) return -1;
  uint32_t length = FileLength(file);
  FileClose(file);
  return length == 0xFFFFFFFFu ? -1 : length;
}

// Empty when VolumePath cannot form the name.
std::string VolumeOf(const std::string& path, unsigned volume) {
  char out[kTextSize];
  return VolumePath(path.c_str(), volume, out, sizeof(out)) ? out : std::string();
}

std::string BlockLabel(uint32_t number, const std::string& name) {
  return "block " + std::to_string(number) + " (" + ShownBlockName(name) + ")";
}

// A reading fault: a missing volume is the likeliest and the most useful to
// name; anything else is damage.
std::string ReadFault(const std::string& what) {
  // The disk is looked at only now, after the failure: a recorded volume that does exist leaves
  // damage as the explanation. An empty gLastVolume means no volume was asked for since Open, so
  // none can be named.
  if (!gLastVolume.empty() && !FileExists(gLastVolume.c_str())) {
    return what + ": volume " + gLastVolume + " is missing";
  }
  return what + ": damaged or cut short";
}

// Owns the reader and the installed prompt for one pass over a package, and releases both on every
// return path, also when Open failed halfway and reader is still null. The destructor clears the
// prompt for the whole program, so a second object alive at that moment would lose its prompt too.
struct OpenedPackage {
  PackageLayout layout;
  PackageReader* reader = nullptr;
  ~OpenedPackage() {
    if (reader) ClosePackage(reader);
    SetVolumePrompt(nullptr);
  }
};

// Where the package's own bytes end in the first volume: all of them in one
// volume, a full volume when it is split.
uint32_t FirstVolumeDataEnd(const PackageReader* reader) {
  return PackageVolumeCount(reader) <= 1 ? PackageTotalSize(reader) : PackageVolumeSize(reader);
}

bool Open(const std::string& path, OpenedPackage* opened, std::string* reason) {
  if (!DetectLayout(path, &opened->layout, reason)) return false;
  // A path left from an earlier package must go before this reader can fail, or ReadFault could
  // blame a volume of the other package.
  gLastVolume.clear();
  SetVolumePrompt(NoteVolume);
  opened->reader = OpenPackage(path.c_str(), opened->layout.headerOffset);
  if (!opened->reader) {
    *reason = "no package header at offset " + std::to_string(opened->layout.headerOffset) +
              " (the file is too short or does not hold a package)";
    return false;
  }
  return true;
}

// Windows opens a device, not a file, for these names with any extension.
bool IsDeviceName(const std::string& part) {
  // Cutting at the first dot makes "nul.tar.gz" compare as "NUL". A name without a dot is kept
  // whole, since find then gives npos.
  std::string base = part.substr(0, part.find('.'));
  for (char& c : base) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
  return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) &&
         base[3] >= '1' && base[3] <= '9';
}

// A block name as a path below the extraction folder: components separated
// by backslashes, none empty, "." or "..", nothing a file name cannot hold
// and no device name.
bool SafeRelativeName(const std::string& name, std::string* why) {
  if (name.empty() || name == "\\") {
    *why = "has no name";
    return false;
  }
  // One closing backslash marks a folder and is dropped, so "data\" is checked as "data". A second
  // one stays and gives an empty last component, which is refused.
  std::string body = name.back() == '\\' ? name.substr(0, name.size() - 1) : name;
  size_t start = 0;
  for (;;) {
    // Searching byte by byte is sound in code page 949, because the second byte of a double-byte
    // character is never 0x5C.
    size_t end = body.find('\\', start);
    std::string part = body.substr(start, end == std::string::npos ? end : end - start);
    if (part.empty() || part == "." || part == "..") {
      *why = "would lead outside the folder";
      return false;
    }
    if (IsDeviceName(part)) {
      *why = "is a device name";
      return false;
    }
    for (unsigned char c : part) {
      // The control character test must come first: strchr also finds the terminating zero of its
      // list. A forward slash is refused here, so the backslash is the only separator a name can
      // have.
      if (c < 0x20 || strchr("<>:\"/|?*", c)) {
        *why = "has a character a file name cannot hold";
        return false;
      }
    }
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

bool MakeFolder(const std::string& path) {
  return FolderExists(path.c_str()) || FolderCreate(path.c_str());
}

// Creates every folder of relative below folder (relative's last component
// too when withLast is set).
bool MakeFolders(const std::string& folder, const std::string& relative, bool withLast,
                 std::string* failed) {
  size_t at = 0;
  for (;;) {
    size_t end = relative.find('\\', at);
    if (end == std::string::npos && !withLast) return true;
    // Each round takes a longer prefix of relative. For "a\b\c.txt" without withLast it makes "a"
    // and "a\b" and stops; with withLast the last round has end at npos and substr takes the whole
    // name. Parents thus exist before their children.
    std::string path = folder + "\\" + relative.substr(0, end);
    if (!MakeFolder(path)) {
      *failed = path;
      return false;
    }
    if (end == std::string::npos) return true;
    at = end + 1;
  }
}

}  // namespace

bool DetectLayout(const std::string& path, PackageLayout* layout, std::string* reason) {
  FileHandle file = FileOpenRead(path.c_str());
  if (file == kNoFile) {
    *reason = "cannot open " + path;
    return false;
  }
  uint8_t head[kUninstallHeadSize];
  uint32_t got = 0;
  // FileRead may deliver less than asked, so it is repeated until the head is full. A file shorter
  // than the head is no error yet; got tells the checks below how much of it can be used.
  while (got < sizeof(head)) {
    int32_t n = FileRead(file, head + got, sizeof(head) - got);
    if (n <= 0) break;
    got += static_cast<uint32_t>(n);
  }
  FileClose(file);
  *layout = PackageLayout();
  // The length is tested first so that bytes of head that were never read are not compared.
  if (got >= kUninstallSignatureSize &&
      memcmp(head, kUninstallSignature, kUninstallSignatureSize) == 0) {
    if (got < kUninstallHeadSize) {
      *reason = "uninstall information head is cut short";
      return false;
    }
    layout->uninstallFile = true;
    layout->headerOffset = kUninstallHeadSize;
    const char* title = reinterpret_cast<const char*>(head + kUninstallTitleOffset);
    // The title may fill its field without a terminating zero, so strnlen bounds it.
    layout->title.assign(title, strnlen(title, kUninstallTitleSize));
    layout->language = head[kUninstallLanguageOffset];
    return true;
  }
  // Whatever lacks the signature counts as a package, even an empty file. Open finds out whether a
  // package header is really there.
  layout->headerOffset = kModuleSize;
  return true;
}

bool ListBlocks(const std::string& path, std::vector<BlockListing>* blocks, std::string* reason,
                PackageSignatureInfo* signature) {
  OpenedPackage opened;
  if (!Open(path, &opened, reason)) return false;
  PackageReader* r = opened.reader;
  if (signature && !opened.layout.uninstallFile &&
      !InspectPackageSignature(path, FirstVolumeDataEnd(r), false, signature, reason))
    return false;
  uint32_t count = PackageBlockCount(r);
  for (uint32_t i = 0; i < count; ++i) {
    // The opened reader already stands at the first block, so only later blocks need a step. In
    // this branch at least one listing has been added, which makes back() valid.
    if (i > 0 && NextBlock(r) != kNextBlockOk) {
      *reason = ReadFault("after " + BlockLabel(i, blocks->back().name));
      return false;
    }
    BlockInfo info;
    if (ReadBlockHeader(r, &info) != 0) {
      *reason = ReadFault("header of block " + std::to_string(i + 1));
      return false;
    }
    blocks->push_back({i + 1, info.name, info.uncompressedSize, info.compressedSize, info.crc,
                       info.dosDateTime, info.versionHigh, info.versionLow});
  }
  return true;
}

std::string FormatListing(const BlockListing& b) {
  char time[32] = "-";
  // The fields are packed from the top as year since 1980, month, day, hour, minute and seconds
  // halved. 0x586573C5 gives year 44, month 3, day 5, hour 14, minute 30 and 5 two-second units:
  // "2024-03-05 14:30:10". Zero means no time and shows as "-".
  if (b.dosDateTime != 0) {
    snprintf(time, sizeof(time), "%04u-%02u-%02u %02u:%02u:%02u", 1980 + (b.dosDateTime >> 25),
             (b.dosDateTime >> 21) & 15, (b.dosDateTime >> 16) & 31, (b.dosDateTime >> 11) & 31,
             (b.dosDateTime >> 5) & 63, (b.dosDateTime & 31) * 2);
  }
  char version[48] = "-";
  if (b.versionHigh != kNoVersion && b.versionLow != kNoVersion) {
    snprintf(version, sizeof(version), "%u.%u.%u.%u", b.versionHigh >> 16, b.versionHigh & 0xFFFF,
             b.versionLow >> 16, b.versionLow & 0xFFFF);
  }
  char line[160];
  snprintf(line, sizeof(line), "%4u  %10u  %10u  %08X  %-19s  %-15s  ", b.number,
           b.uncompressedSize, b.compressedSize, b.crc, time, version);
  // The name is appended outside the fixed buffer, so its length cannot cut the line.
  return line + ShownBlockName(b.name);
}

bool VerifyPackage(const std::string& path, std::string* reason, PackageSignatureInfo* signature) {
  OpenedPackage opened;
  if (!Open(path, &opened, reason)) return false;
  PackageReader* r = opened.reader;
  uint32_t total = PackageTotalSize(r);
  uint32_t volumeSize = PackageVolumeSize(r);
  uint32_t volumes = PackageVolumeCount(r);
  if (volumes == 0) {
    *reason = "the header gives a volume count of 0";
    return false;
  }
  if (opened.layout.uninstallFile && volumes != 1) {
    *reason = "an uninstall information file has more than one volume";
    return false;
  }
  if (!FirstVolumeLengthOk(r)) {
    *reason = "the first file is shorter than its header says";
    return false;
  }
  // Only the setup file is signed; its certificate table is not the
  // package's, so the volume arithmetic counts the bytes before it.
  PackageSignatureInfo found;
  if (!opened.layout.uninstallFile &&
      !InspectPackageSignature(path, FirstVolumeDataEnd(r), true, &found, reason))
    return false;
  // Copied before the digest is judged, so the caller gets the signature's details even when the
  // digest does not match.
  if (signature) *signature = found;
  if (found.digestChecked && !found.digestMatches) {
    *reason = "the signature's " + found.authenticode.digestName +
              " digest does not match the package's bytes: they were changed after signing";
    return false;
  }
  // Every volume but the last is full, the last is not empty, and together
  // they hold the total size.
  uint64_t sum = 0;
  for (uint32_t k = 0; k < volumes; ++k) {
    std::string name = VolumeOf(path, k);
    int64_t length = FileSize(name);
    if (length < 0) {
      *reason = "volume " + name + " is missing";
      return false;
    }
    // From here on a signed first volume counts only up to the end of the package's own bytes; its
    // certificate table would otherwise break both the full-volume test and the sum.
    if (k == 0 && found.present) length = FirstVolumeDataEnd(r);
    bool last = k + 1 == volumes;
    // With a volume size of 1000 and a total of 2500, the lengths must be 1000, 1000 and 1 to
    // 1000, and the sum below then demands exactly 500 for the last. A single volume is measured
    // by the sum alone.
    if (volumes > 1 &&
        ((!last && length != volumeSize) || (last && (length == 0 || length > volumeSize)))) {
      *reason = "volume " + name + " has " + std::to_string(length) + " bytes, not " +
                (last ? "1 to " : "") + std::to_string(volumeSize);
      return false;
    }
    sum += static_cast<uint64_t>(length);
  }
  if (sum != total) {
    *reason = "the volumes hold " + std::to_string(sum) + " bytes; the header says " +
              std::to_string(total);
    return false;
  }

  // The total counts from the start of the file, so what precedes the package header is included.
  // Each block adds its fixed header, its name and its compressed data. The 64-bit count keeps
  // forged or damaged 32-bit sizes from wrapping back below the total.
  uint64_t blocksEnd = opened.layout.headerOffset + kPackageHeaderSize;
  std::vector<uint8_t> buffer(kIoBufferSize);
  uint32_t count = PackageBlockCount(r);
  for (uint32_t i = 0; i < count; ++i) {
    if (i > 0 && NextBlock(r) != kNextBlockOk) {
      *reason = ReadFault("block " + std::to_string(i + 1));
      return false;
    }
    BlockInfo info;
    if (ReadBlockHeader(r, &info) != 0) {
      *reason = ReadFault("header of block " + std::to_string(i + 1));
      return false;
    }
    std::string label = BlockLabel(i + 1, info.name);
    blocksEnd += kBlockHeaderFixedSize + strlen(info.name) + info.compressedSize;
    if (blocksEnd > total) {
      *reason = label + ": runs past the total size of the package";
      return false;
    }
    if (OpenBlockData(r) != 0) {
      *reason = label + ": data cannot be opened";
      return false;
    }
    uint64_t delivered = 0;
    // The data is inflated only to be counted and checked, and the buffer is reused. Zero ends the
    // block and a negative result is a fault.
    for (;;) {
      int32_t got = ReadBlockData(r, buffer.data(), kIoBufferSize);
      if (got < 0) {
        *reason = ReadFault(label + ": data cannot be inflated");
        return false;
      }
      if (got == 0) break;
      delivered += static_cast<uint32_t>(got);
    }
    if (delivered != info.uncompressedSize) {
      *reason = label + ": the data ends after " + std::to_string(delivered) + " of " +
                std::to_string(info.uncompressedSize) + " bytes";
      return false;
    }
    // The order matters: the stream end is checked while the block is still open and read to its
    // end, and closing it then gives the CRC result.
    if (CheckBlockStreamEnd(r) != 0) {
      *reason = label + ": the compressed data does not end where its sizes say";
      return false;
    }
    if (CloseBlockData(r) != 0) {
      *reason = label + ": CRC does not match";
      return false;
    }
  }
  // The test in the loop catches blocks that run too far; this one catches bytes left over after
  // the last block, or a block count that is too low.
  if (blocksEnd != total) {
    *reason = "the blocks end at " + std::to_string(blocksEnd) + "; the header says " +
              std::to_string(total);
    return false;
  }
  return true;
}

bool ExtractPackage(const std::string& path, const std::string& folder, std::string* reason) {
  // What verify rejects is not extracted at all: a damaged package would
  // leave some of its files written and others missing or cut.
  std::string fault;
  if (!VerifyPackage(path, &fault)) {
    *reason = fault + "; nothing was extracted";
    return false;
  }
  std::vector<BlockListing> blocks;
  if (!ListBlocks(path, &blocks, reason)) return false;
  // All names are checked before the first folder is made, so that one bad name near the end
  // leaves nothing behind. The loop that writes relies on this too: it calls back() on names known
  // not to be empty.
  for (const BlockListing& b : blocks) {
    std::string why;
    if (!SafeRelativeName(b.name, &why)) {
      *reason = BlockLabel(b.number, b.name) + ": the name " + why + "; nothing was extracted";
      return false;
    }
  }
  if (!MakeFolder(folder)) {
    *reason = "cannot create the folder " + folder;
    return false;
  }
  // A fresh reader is needed because those used for verifying and listing are closed. It moves in
  // step with blocks, which hold the same blocks in the same order.
  OpenedPackage opened;
  if (!Open(path, &opened, reason)) return false;
  PackageReader* r = opened.reader;
  std::vector<uint8_t> buffer(kIoBufferSize);
  for (const BlockListing& b : blocks) {
    std::string label = BlockLabel(b.number, b.name);
    if (b.number > 1 && NextBlock(r) != kNextBlockOk) {
      *reason = ReadFault(label);
      return false;
    }
    bool isFolder = b.name.back() == '\\';
    std::string relative = isFolder ? b.name.substr(0, b.name.size() - 1) : b.name;
    std::string failed;
    if (!MakeFolders(folder, relative, isFolder, &failed)) {
      *reason = label + ": cannot create the folder " + failed;
      return false;
    }
    // A folder block has nothing to write; the NextBlock of the next round moves past it.
    if (isFolder) continue;
    std::string target = folder + "\\" + relative;
    ExtractFault fault = kExtractNoFault;
    if (ExtractBlockToFile(r, target.c_str(), buffer.data(), kIoBufferSize, nullptr, nullptr,
                           &fault) < 0) {
      // Only corrupt data is put down to the package; other faults are reported as trouble with
      // the target. Files of earlier blocks stay where they are.
      if (fault == kExtractCorrupt) {
        *reason = ReadFault(label);
      } else {
        *reason = label + ": cannot write " + target;
      }
      return false;
    }
  }
  return true;
}

}  // namespace cg
