/*
 * Reads a package block by block across its volume files. OpenPackage checks the header; for each
 * block a caller may look at the header, open the data, read it until 0, check the stream's end
 * and close it, and NextBlock then moves on, even from a block that was read partly or not at all.
 * ReadBytes hides the volume borders from everything above it. Failed reads set broken, after
 * which Usable turns down further work and only closing remains.
 */
#include "container/package_reader.h"

#include <stdlib.h>
#include <string.h>
#include <zlib.h>

#include "container/format.h"
#include "container/volume_path.h"
#include "platform/file_io.h"
#include "platform/path_rules.h"
#include "platform/time_rules.h"

namespace cg {

struct PackageReader {
  char path[kPathSize];
  FileHandle file;
  // Counts from 0, the file given to OpenPackage; it must stay below volumeCount.
  uint32_t currentVolume;
  // Offset in the current volume file; kept here rather than asked of the
  // system before every byte.
  uint32_t position;
  // Taken once at opening, for FirstVolumeLengthOk.
  uint32_t firstFileLength;
  uint32_t totalSize;
  uint32_t volumeSize;
  uint32_t volumeCount;
  uint32_t blockCount;
  // Blocks that NextBlock has left behind; equal to blockCount once the end was reported.
  uint32_t blocksPassed;
  // A read stopped part way; the position is unknown from here on.
  int broken;
  // Set while info holds the current block's header and the file stands in or after that block's
  // data, so the header is not read twice.
  int headerPending;
  // Stays set when CloseBlockData fails, which keeps the block from being opened again.
  int dataOpen;
  int inflaterLive;
  int streamEnded;
  uint32_t uncompressedRemaining;
  // Compressed bytes not yet fetched from the file; those waiting in input are no longer counted.
  uint32_t compressedRemaining;
  uint32_t runningCrc;
  BlockInfo info;
  uint8_t* input;
  z_stream stream;
};

namespace {

// Shared by all readers. A result other than 0 refuses the volume; without a hook files are opened
// directly.
VolumePromptHook gVolumePrompt = 0;

// Puts the value together byte by byte, so neither alignment nor the machine's byte order matters:
// 00 00 01 00 gives 65536.
uint32_t GetLe32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Returns -1 so that a failing function can mark the reader and leave in one statement.
int Broken(PackageReader* r) {
  r->broken = 1;
  return -1;
}

int OpenVolume(PackageReader* r, uint32_t volume) {
  char path[kPathSize];
  if (!VolumePath(r->path, volume, path, sizeof(path))) return -1;
  if (gVolumePrompt && gVolumePrompt(path, volume) != 0) return -1;
  r->file = FileOpenRead(path);
  if (r->file == kNoFile) return -1;
  r->currentVolume = volume;
  // Later volumes have no head of their own to skip, so data continues at offset 0.
  r->position = 0;
  return 0;
}

int NextVolume(PackageReader* r) {
  // With 3 volumes the last is number 2, and asking for a fourth fails before the current file is
  // closed.
  if (r->currentVolume + 1 >= r->volumeCount) return -1;
  FileClose(r->file);
  r->file = kNoFile;
  return OpenVolume(r, r->currentVolume + 1);
}

// Reads count bytes: what fits before the volume size from the current file,
// then the following volumes from their offset 0.
int ReadBytes(PackageReader* r, uint8_t* out, uint32_t count) {
  while (count > 0) {
    if (r->position >= r->volumeSize && NextVolume(r) != 0) return Broken(r);
    // With a volume size of 1000, position 990 and 29 bytes wanted, 10 come from this file and 19
    // from the start of the next.
    uint32_t room = r->volumeSize - r->position;
    uint32_t n = count < room ? count : room;
    while (n > 0) {
      // A read may deliver less than asked, so the loop goes on; a file that ends before its
      // volume size breaks the reader.
      int32_t got = FileRead(r->file, out, n);
      if (got <= 0) return Broken(r);
      r->position += static_cast<uint32_t>(got);
      out += got;
      count -= static_cast<uint32_t>(got);
      n -= static_cast<uint32_t>(got);
    }
  }
  return 0;
}

int Usable(const PackageReader* r) { return r && !r->broken && r->file != kNoFile; }

}  // namespace

void SetVolumePrompt(VolumePromptHook hook) { gVolumePrompt = hook; }

uint64_t DosDateTimeToLocalFileTime(uint32_t dosDateTime) {
  TimeParts parts;
  FileTime time;
  // Either step may fail on an impossible date; 0 then stands for no time.
  if (!PartsFromDosTime(dosDateTime, &parts) || !PartsToTime(&parts, &time)) return 0;
  return time;
}

PackageReader* OpenPackage(const char* path, uint32_t offset) {
  // Guarantees that the strcpy below fits, including the zero byte.
  if (!path || strlen(path) >= sizeof(PackageReader::path)) return 0;
  PackageReader* r = static_cast<PackageReader*>(calloc(1, sizeof(PackageReader)));
  if (!r) return 0;
  r->input = static_cast<uint8_t*>(malloc(kIoBufferSize));
  r->file = r->input ? FileOpenRead(path) : kNoFile;
  int ok = r->file != kNoFile;
  if (ok) {
    strcpy(r->path, path);
    r->firstFileLength = FileLength(r->file);
    // The real size is still unknown, so the header is read as if the package were one file and
    // must lie wholly in it.
    r->volumeSize = kSingleVolume;
    ok = FileSeek(r->file, offset) == 0;
    // Positions count from the start of the file, head included, because the volume size is
    // measured that way too.
    r->position = offset;
  }
  uint8_t header[kPackageHeaderSize];
  if (ok) ok = ReadBytes(r, header, kPackageHeaderSize) == 0;
  if (ok) {
    // The 17 bytes are the tag at 0, total size at 4, volume size at 8, volume count at 12 and
    // block count at 13.
    r->totalSize = GetLe32(header + 4);
    r->volumeSize = GetLe32(header + 8);
    r->volumeCount = header[12];
    r->blockCount = GetLe32(header + 13);
    // A volume size of 0 would leave no room for any byte.
    ok = memcmp(header, kPackageTag, 4) == 0 && r->volumeSize != 0;
  }
  if (!ok) {
    if (r->file != kNoFile) FileClose(r->file);
    free(r->input);
    free(r);
    return 0;
  }
  return r;
}

void ClosePackage(PackageReader* r) {
  if (!r) return;
  if (r->inflaterLive) inflateEnd(&r->stream);
  if (r->file != kNoFile) FileClose(r->file);
  free(r->input);
  free(r);
}

int ReadBlockHeader(PackageReader* r, BlockInfo* info) {
  if (!Usable(r)) return -1;
  // A pending header is handed out again without reading, so callers may look at it as often as
  // they like.
  if (!r->headerPending) {
    if (r->blocksPassed >= r->blockCount) return -1;
    uint8_t fixed[kBlockHeaderFixedSize];
    if (ReadBytes(r, fixed, kBlockHeaderFixedSize) != 0) return -1;
    if (memcmp(fixed, kBlockTag, 4) != 0) return Broken(r);
    BlockInfo* b = &r->info;
    b->uncompressedSize = GetLe32(fixed + 4);
    b->compressedSize = GetLe32(fixed + 8);
    b->crc = GetLe32(fixed + 12);
    b->dosDateTime = GetLe32(fixed + 16);
    b->versionHigh = GetLe32(fixed + 20);
    b->versionLow = GetLe32(fixed + 24);
    // One byte, so at most 255; with the zero byte the name field needs 256.
    uint32_t nameLength = fixed[28];
    if (ReadBytes(r, reinterpret_cast<uint8_t*>(b->name), nameLength) != 0) return -1;
    b->name[nameLength] = '\0';
    b->localFileTime = DosDateTimeToLocalFileTime(b->dosDateTime);
    r->uncompressedRemaining = b->uncompressedSize;
    r->compressedRemaining = b->compressedSize;
    r->headerPending = 1;
  }
  if (info) *info = r->info;
  return 0;
}

int BlockNameIs(PackageReader* r, const char* name) {
  if (!name || ReadBlockHeader(r, 0) != 0) return 0;
  // Case is ignored for single-byte letters only, as the file system does.
  return CompareNoCase(r->info.name, name) == 0;
}

NextBlockResult NextBlock(PackageReader* r) {
  if (!Usable(r)) return kNextBlockFailed;
  // On the last block nothing is moved; it is only counted as passed. With 3 blocks two calls
  // advance and the third reports the end.
  if (r->blocksPassed + 1 >= r->blockCount) {
    if (r->blocksPassed < r->blockCount) ++r->blocksPassed;
    return kNextBlockEnd;
  }
  if (ReadBlockHeader(r, 0) != 0) return kNextBlockFailed;
  ++r->blocksPassed;
  // 64-bit: a large compressed size must not wrap onto a wrong volume.
  uint64_t p = static_cast<uint64_t>(r->position) + r->compressedRemaining;
  // Volume size 1000, volume 0, position 900 and 2300 bytes left give p = 3200: volume 3, offset
  // 200. Volumes in between are never opened. Because compressedRemaining excludes what was
  // already fetched, this also works from the middle of a block.
  uint64_t target = r->currentVolume + p / r->volumeSize;
  uint32_t offset = static_cast<uint32_t>(p % r->volumeSize);
  if (target + 1 > r->volumeCount) return kNextBlockFailed;
  if (r->inflaterLive) {
    inflateEnd(&r->stream);
    r->inflaterLive = 0;
  }
  if (target != r->currentVolume) {
    FileClose(r->file);
    r->file = kNoFile;
    if (OpenVolume(r, static_cast<uint32_t>(target)) != 0) {
      Broken(r);
      return kNextBlockFailed;
    }
  }
  if (FileSeek(r->file, offset) != 0) {
    Broken(r);
    return kNextBlockFailed;
  }
  r->position = offset;
  // Data left open is dropped here without a checksum test.
  r->dataOpen = 0;
  r->headerPending = 0;
  return kNextBlockOk;
}

int OpenBlockData(PackageReader* r) {
  if (!Usable(r) || r->dataOpen) return -1;
  if (ReadBlockHeader(r, 0) != 0) return -1;
  if (r->inflaterLive) {
    inflateEnd(&r->stream);
    r->inflaterLive = 0;
  }
  memset(&r->stream, 0, sizeof(r->stream));
  // Negative window bits mean raw deflate, so zlib checks no checksum itself and runningCrc has to
  // be kept.
  if (inflateInit2(&r->stream, -15) != Z_OK) return -1;
  r->inflaterLive = 1;
  r->runningCrc = 0;
  r->streamEnded = 0;
  r->dataOpen = 1;
  return 0;
}

// Returns the number of bytes delivered, 0 once the block is complete and -1 on failure. Fewer
// bytes than asked are normal near the end.
int32_t ReadBlockData(PackageReader* r, void* buffer, uint32_t count) {
  if (!Usable(r) || !r->dataOpen || !r->inflaterLive || !buffer) return -1;
  // A stream that ended before its stored size is not a complete block.
  if (r->streamEnded && r->uncompressedRemaining > 0) return -1;
  uint32_t space = count < r->uncompressedRemaining ? count : r->uncompressedRemaining;
  // Keeps the returned count within int32_t.
  if (space > 0x7FFFFFFF) space = 0x7FFFFFFF;
  uint8_t* out = static_cast<uint8_t*>(buffer);
  int32_t result = 0;
  while (space > 0) {
    // input is refilled only when zlib has used it up, since next_in still points into it.
    if (r->stream.avail_in == 0 && r->compressedRemaining != 0) {
      uint32_t n = r->compressedRemaining < kIoBufferSize ? r->compressedRemaining : kIoBufferSize;
      if (ReadBytes(r, r->input, n) != 0) return -1;
      r->compressedRemaining -= n;
      r->stream.next_in = r->input;
      r->stream.avail_in = n;
    }
    r->stream.next_out = out;
    r->stream.avail_out = space;
    int rc = inflate(&r->stream, Z_SYNC_FLUSH);
    uint32_t produced = space - r->stream.avail_out;
    // Covers the uncompressed bytes in the order delivered, so CloseBlockData can only match after
    // the whole block was read.
    r->runningCrc = static_cast<uint32_t>(crc32(r->runningCrc, out, produced));
    r->uncompressedRemaining -= produced;
    result += static_cast<int32_t>(produced);
    out += produced;
    space -= produced;
    if (rc == Z_STREAM_END) {
      r->streamEnded = 1;
      // 0 would claim a complete block although bytes are still owed.
      if (result == 0 && r->uncompressedRemaining > 0) return -1;
      return result;
    }
    // Also ends the loop when the input runs out early: inflate then reports Z_BUF_ERROR, as it
    // can make no progress.
    if (rc != Z_OK) return -1;
  }
  return result;
}

int CloseBlockData(PackageReader* r) {
  if (!r || !r->dataOpen) return -1;
  int ended = r->inflaterLive && inflateEnd(&r->stream) == Z_OK;
  r->inflaterLive = 0;
  // The inflater is gone by now, so after a mismatch the block can be neither read nor reopened;
  // NextBlock is the way on.
  if (!ended || r->runningCrc != r->info.crc) return -1;
  r->dataOpen = 0;
  return 0;
}

int CheckBlockStreamEnd(PackageReader* r) {
  // ReadBlockData stops once the stored size is out, perhaps before the stream's end mark. This
  // finishes the stream, so it belongs after the last read and before CloseBlockData.
  if (!Usable(r) || !r->dataOpen || !r->inflaterLive || r->uncompressedRemaining != 0) return -1;
  while (!r->streamEnded) {
    if (r->stream.avail_in == 0 && r->compressedRemaining != 0) {
      uint32_t n = r->compressedRemaining < kIoBufferSize ? r->compressedRemaining : kIoBufferSize;
      if (ReadBytes(r, r->input, n) != 0) return -1;
      r->compressedRemaining -= n;
      r->stream.next_in = r->input;
      r->stream.avail_in = n;
    }
    uint8_t extra;
    // One spare byte of output space shows whether the stream holds more than the header promised.
    r->stream.next_out = &extra;
    r->stream.avail_out = 1;
    int rc = inflate(&r->stream, Z_SYNC_FLUSH);
    if (r->stream.avail_out == 0) return -1;  // more data than the stored size
    if (rc == Z_STREAM_END) {
      r->streamEnded = 1;
    } else if (rc != Z_OK) {
      return -1;
    }
  }
  // Compressed bytes left over, in the file or in input, mean the stored compressed size does not
  // fit the stream.
  return r->compressedRemaining == 0 && r->stream.avail_in == 0 ? 0 : -1;
}

// These getters need an open reader; r must not be null.
uint32_t PackageTotalSize(const PackageReader* r) { return r->totalSize; }
uint32_t PackageVolumeSize(const PackageReader* r) { return r->volumeSize; }
uint32_t PackageVolumeCount(const PackageReader* r) { return r->volumeCount; }
uint32_t PackageBlockCount(const PackageReader* r) { return r->blockCount; }
uint32_t PackageCurrentVolume(const PackageReader* r) { return r->currentVolume; }

int FirstVolumeLengthOk(const PackageReader* r) {
  if (r->firstFileLength == 0xFFFFFFFFu) return 0;
  if (r->volumeCount == 0) return 1;
  // A single file must hold the whole package, a split one at least a full first volume; extra
  // bytes at the end are accepted.
  if (r->volumeCount == 1) return r->firstFileLength >= r->totalSize;
  return r->firstFileLength >= r->volumeSize;
}

}  // namespace cg
