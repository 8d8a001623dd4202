// Reads a package (header at kModuleSize of the setup file) or an uninstall
// information file (header at kUninstallHeadSize) block by block, following
// the volume files as the bytes run into them, and inflates block data.
#pragma once

#include <stdint.h>

namespace cg {

struct PackageReader;

// What the reader reports on the current block.
struct BlockInfo {
  char name[256];  // zero-terminated, at most 255 bytes
  uint32_t uncompressedSize;
  uint32_t compressedSize;
  uint32_t crc;
  uint32_t dosDateTime;    // date in the high 16 bits, time in the low 16 bits
  uint64_t localFileTime;  // the same local time in 100 ns units since 1601
  uint32_t versionHigh;    // kNoVersion in either field: the file has no version
  uint32_t versionLow;
};

enum NextBlockResult { kNextBlockOk = 0, kNextBlockEnd = 1, kNextBlockFailed = -1 };

// Called before the reader opens volume `volume` (1 for name.001 ...) with
// that volume's path; a non-zero result stops the read. One hook serves the
// whole process; null (the default) opens volumes without asking.
typedef int (*VolumePromptHook)(const char* volumePath, unsigned volume);
void SetVolumePrompt(VolumePromptHook hook);

// Opens the file and reads the package header at offset; null on failure
// (with the file closed and nothing allocated).
PackageReader* OpenPackage(const char* path, uint32_t offset);
void ClosePackage(PackageReader* reader);

// The current block's header, read from the file only if it is not held yet.
// Returns 0 and fills info (which may be null), or -1.
int ReadBlockHeader(PackageReader* reader, BlockInfo* info);
// Whether the current block is named name, case ignored (ASCII letters);
// false also when its header cannot be read.
int BlockNameIs(PackageReader* reader, const char* name);
// Moves to the header of the following block, skipping any data not read
// without inflating it.
NextBlockResult NextBlock(PackageReader* reader);

// 0 or -1.
int OpenBlockData(PackageReader* reader);
// Delivers up to count bytes: the number delivered, 0 once the block is
// complete, or -1 on a read or decompression fault.
int32_t ReadBlockData(PackageReader* reader, void* buffer, uint32_t count);
// Ends the inflater: 0 only when that succeeds and the CRC of what was
// delivered equals the stored one.
int CloseBlockData(PackageReader* reader);
// After the whole block was delivered: 0 when the deflate stream also ends
// there and used exactly the stored compressed size, else -1. For checking
// tools; installing does not need it.
int CheckBlockStreamEnd(PackageReader* reader);

// Header fields.
uint32_t PackageTotalSize(const PackageReader* reader);
uint32_t PackageVolumeSize(const PackageReader* reader);
uint32_t PackageVolumeCount(const PackageReader* reader);
uint32_t PackageBlockCount(const PackageReader* reader);
// The volume being read (0 = the setup file).
uint32_t PackageCurrentVolume(const PackageReader* reader);
// Whether the first file is long enough for its header: at least the total
// size with one volume, at least the volume size with several (no check with
// a count of 0). 1 or 0.
int FirstVolumeLengthOk(const PackageReader* reader);

// Local time of a DOS date and time (high 16 bits date) in 100 ns units
// since 1601, as the system's DOS date conversion gives it; 0 when the date
// or time is out of range.
uint64_t DosDateTimeToLocalFileTime(uint32_t dosDateTime);

}  // namespace cg
