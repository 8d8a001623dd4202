/*
 * Appends a package to the setup file and splits it into volumes of fixed size. New bytes go
 * through WriteRun, which opens the next volume when one is full; fields known only later are
 * written as zeros and filled in by PatchRun. A block is either compressed here (BeginBlock,
 * WriteBlockData, EndBlock), passed through already compressed (BeginCompressedBlock,
 * WriteCompressedData, EndCompressedBlock), or written in one call by WriteWholeBlock. Blocks
 * cannot overlap, and the first fault sticks: later block calls return -1, and FinishVolumeWriter
 * then leaves the package header unwritten but still frees everything.
 */
#include "container/volume_writer.h"

#include <stdlib.h>
#include <string.h>
#include <zlib.h>

#include "container/format.h"
#include "container/volume_path.h"
#include "platform/file_io.h"
#include "platform/path_rules.h"

namespace cg {

struct VolumeWriter {
  char basePath[kPathSize];
  uint32_t volumeSize;
  uint32_t currentVolume;
  FileHandle file;
  // Offset in the current volume; the file is always positioned at its end
  // except for the moment of a patch.
  uint32_t position;
  uint32_t headerPosition;
  // The total size that goes into the package header. It grows when a block is completed, whereas
  // packageBytes grows with each write.
  uint32_t runningTotal;
  uint32_t blockCount;
  // Bytes of all volumes together, the head included: the header's sizes
  // are 32 bits and must never wrap.
  uint64_t packageBytes;

  int blockOpen;
  // The open block's stream is made elsewhere: no sink runs for it.
  int blockCompressed;
  // Where the open block's header starts, kept so that its sizes and CRC can be patched when the
  // block ends.
  uint32_t blockVolume;
  uint32_t blockOffset;
  uint32_t crc;
  uint32_t nameLength;
  uint32_t totalIn;
  // Compressed bytes of the open block already written to the volumes; those still in buffer are
  // counted by pending.
  uint32_t totalOut;

  const DeflateSink* sink;
  void* sinkState;
  uint8_t* buffer;
  uint32_t pending;
  WriterFault fault;
  uint32_t faultVolume;
};

namespace {

// Keeps the first fault, so that a follow-on error does not hide the cause. Returns -1 so that
// callers can return its result directly.
int Fail(VolumeWriter* w, WriterFault fault) {
  if (w->fault == kWriterNoFault) w->fault = fault;
  return -1;
}

int FailVolume(VolumeWriter* w, uint32_t volume) {
  // Must come before Fail, which sets the fault and would make this condition false.
  if (w->fault == kWriterNoFault) w->faultVolume = volume;
  return Fail(w, kWriterFileFault);
}

void PutLe32(uint8_t* out, uint32_t value) {
  out[0] = static_cast<uint8_t>(value);
  out[1] = static_cast<uint8_t>(value >> 8);
  out[2] = static_cast<uint8_t>(value >> 16);
  out[3] = static_cast<uint8_t>(value >> 24);
}

// Creates volume current + 1, replacing an existing file, and makes it
// current. On failure the current file stays as it was.
int NextVolume(VolumeWriter* w) {
  uint32_t next = w->currentVolume + 1;
  if (next >= kMaxVolumeCount) return Fail(w, kWriterTooManyVolumes);
  char path[kPathSize];
  if (!VolumePath(w->basePath, next, path, sizeof(path))) return FailVolume(w, next);
  FileHandle file = FileCreate(path);
  if (file == kNoFile) return FailVolume(w, next);
  // The old file is closed only now that the new one is open, so w->file stays a valid handle on
  // every path.
  FileClose(w->file);
  w->file = file;
  w->currentVolume = next;
  w->position = 0;
  return 0;
}

// Appends bytes at the end of the package: as many as fit into the current
// volume, then a new volume for the rest, repeatedly. A new volume is opened
// only when bytes remain, so a package never ends with an empty volume.
int WriteRun(VolumeWriter* w, const uint8_t* bytes, uint32_t count) {
  // Checked for the whole run before its first byte is written; the sum is 64 bits wide and cannot
  // wrap.
  if (w->packageBytes + count > 0xFFFFFFFFu) return Fail(w, kWriterTooLarge);
  while (count > 0) {
    if (w->position >= w->volumeSize && NextVolume(w) != 0) return -1;
    // At least 1 here, because a full volume was just replaced. With a volume size of 1000 and
    // position 990, a run of 25 bytes puts 10 here and 15 into the next volume.
    uint32_t room = w->volumeSize - w->position;
    uint32_t n = count < room ? count : room;
    if (FileWrite(w->file, bytes, n) != 0) return FailVolume(w, w->currentVolume);
    w->position += n;
    w->packageBytes += n;
    bytes += n;
    count -= n;
  }
  return 0;
}

// Overwrites bytes written earlier, starting at (volume, offset) and
// continuing across volume boundaries. Older volumes are reopened without
// being created, so they keep their length.
int PatchRun(VolumeWriter* w, uint32_t volume, uint32_t offset, const uint8_t* bytes,
             uint32_t count) {
  while (count > 0) {
    // Also covers a block that began when its volume was exactly full: it was recorded at offset
    // 1000 of volume 0, say, but WriteRun put its first byte at offset 0 of volume 1.
    if (offset >= w->volumeSize) {
      offset = 0;
      ++volume;
    }
    uint32_t room = w->volumeSize - offset;
    uint32_t n = count < room ? count : room;
    if (volume < w->currentVolume) {
      char path[kPathSize];
      if (!VolumePath(w->basePath, volume, path, sizeof(path))) return FailVolume(w, volume);
      FileHandle file = FileOpenWrite(path);
      if (file == kNoFile) return FailVolume(w, volume);
      int result = FileSeek(file, offset) == 0 ? FileWrite(file, bytes, n) : -1;
      FileClose(file);
      if (result != 0) return FailVolume(w, volume);
    } else if (volume == w->currentVolume && offset + n <= w->position) {
      // The last seek returns to the end of the volume; without it the next append would overwrite
      // data behind the patch.
      if (FileSeek(w->file, offset) != 0 || FileWrite(w->file, bytes, n) != 0 ||
          FileSeek(w->file, w->position) != 0) {
        return FailVolume(w, volume);
      }
    } else {
      return FailVolume(w, volume);  // nothing was written there yet
    }
    offset += n;
    bytes += n;
    count -= n;
  }
  return 0;
}

// Writes the compressed bytes collected in the buffer.
int Spill(VolumeWriter* w) {
  if (w->pending == 0) return 0;
  if (WriteRun(w, w->buffer, w->pending) != 0) return -1;
  // Counted only after the write succeeded, so a block's compressed size is complete only once the
  // last Spill has run.
  w->totalOut += w->pending;
  w->pending = 0;
  return 0;
}

// Runs the compressor over the input (or, with finish, until the stream is
// complete), spilling each full buffer.
int Compress(VolumeWriter* w, const uint8_t* bytes, uint32_t count, int finish) {
  DeflateIo io;
  io.in = bytes;
  io.inCount = count;
  for (;;) {
    // Output may stay in the buffer between calls; EndBlock writes out what is left.
    if (!finish && io.inCount == 0) return 0;
    // There is room for output on each pass, since a buffer that fills up is spilled before the
    // loop repeats.
    io.out = w->buffer + w->pending;
    io.outSpace = kIoBufferSize - w->pending;
    uint32_t inBefore = io.inCount;
    DeflateResult result = w->sink->step(w->sinkState, &io, finish);
    // The space offered to the sink minus the space it left.
    uint32_t produced = kIoBufferSize - w->pending - io.outSpace;
    w->pending += produced;
    if (result == kDeflateError) return Fail(w, kWriterDeflateFault);
    // A stream that ends before finish was asked for would cut off later input of the block, so it
    // counts as a fault.
    if (result == kDeflateStreamEnd) return finish ? 0 : Fail(w, kWriterDeflateFault);
    if (w->pending == kIoBufferSize) {
      if (Spill(w) != 0) return -1;
    } else if (produced == 0 && io.inCount == inBefore) {
      return Fail(w, kWriterDeflateFault);  // no progress with room to spare
    }
  }
}

}  // namespace

VolumeWriter* CreateVolumeWriter(const char* setupPath, uint32_t runtimeSize, uint32_t volumeSize,
                                 const DeflateSink* sink) {
  // The length is checked against the array here, which leaves room for the terminator in the
  // strcpy below.
  if (!setupPath || !sink || strlen(setupPath) >= sizeof(VolumeWriter::basePath)) return 0;
  VolumeWriter* w = static_cast<VolumeWriter*>(calloc(1, sizeof(VolumeWriter)));
  if (!w) return 0;
  w->buffer = static_cast<uint8_t*>(malloc(kIoBufferSize));
  w->sink = sink;
  // The sink is opened only if the buffer exists, and the file only if the sink opened, so one
  // failure skips the remaining steps and the cleanup below can tell what to release.
  w->sinkState = w->buffer ? sink->open() : 0;
  w->file = kNoFile;
  if (w->sinkState) {
    strcpy(w->basePath, setupPath);
    w->volumeSize = volumeSize;
    w->file = FileOpenAlways(setupPath);
  }
  int ok = w->file != kNoFile;
  if (ok) {
    // The package is appended to what the file already holds, so the header starts at the file's
    // present end.
    w->headerPosition = FileSeekEnd(w->file);
    w->position = w->headerPosition;
    w->packageBytes = w->headerPosition;
    // The reader takes the header from the setup file alone, so it must fit
    // into the first volume.
    ok = w->headerPosition != 0xFFFFFFFFu &&
         static_cast<uint64_t>(w->headerPosition) + kPackageHeaderSize <= volumeSize &&
         static_cast<uint64_t>(runtimeSize) + kPackageHeaderSize <= 0xFFFFFFFFu;
  }
  if (ok) {
    static const uint8_t kZeros[4] = {0, 0, 0, 0};
    // Reserves 4 + 4 + 4 + 1 + 4 = 17 bytes for the package header, which FinishVolumeWriter fills
    // in. The size check above comes first, so these bytes stay in the first volume.
    ok = WriteRun(w, kZeros, 4) == 0 && WriteRun(w, kZeros, 4) == 0 &&
         WriteRun(w, kZeros, 4) == 0 && WriteRun(w, kZeros, 1) == 0 && WriteRun(w, kZeros, 4) == 0;
  }
  if (!ok) {
    if (w->file != kNoFile) FileClose(w->file);
    if (w->sinkState) sink->close(w->sinkState);
    free(w->buffer);
    free(w);
    return 0;
  }
  // Counts from the caller's runtimeSize and not from the file's length, which packageBytes uses.
  // The check above rules out a wrap.
  w->runningTotal = runtimeSize + kPackageHeaderSize;
  w->currentVolume = 0;
  w->blockCount = 0;
  return w;
}

int BeginBlock(VolumeWriter* w, const char* name, uint32_t dosTime, uint32_t versionHigh,
               uint32_t versionLow) {
  if (!w || w->fault != kWriterNoFault) return -1;
  if (w->blockOpen || !name) return Fail(w, kWriterOutOfOrder);
  size_t nameLength = strlen(name);
  if (nameLength > kMaxBlockNameLength) return Fail(w, kWriterNameTooLong);
  // Taken before the header is written, because that write may already move on to the next volume.
  w->blockVolume = w->currentVolume;
  w->blockOffset = w->position;
  w->crc = 0;
  w->nameLength = static_cast<uint32_t>(nameLength);
  w->totalIn = 0;
  w->totalOut = 0;
  w->pending = 0;

  // Tag, sizes and CRC stay zero until the block ends.
  uint8_t header[kBlockHeaderFixedSize];
  memset(header, 0, 16);
  PutLe32(header + 16, dosTime);
  PutLe32(header + 20, versionHigh);
  PutLe32(header + 24, versionLow);
  // The length is stored in a single byte and the name follows without a terminator.
  header[28] = static_cast<uint8_t>(nameLength);
  if (WriteRun(w, header, kBlockHeaderFixedSize) != 0) return -1;
  if (WriteRun(w, reinterpret_cast<const uint8_t*>(name), w->nameLength) != 0) return -1;
  if (w->sink->begin(w->sinkState) != 0) return Fail(w, kWriterDeflateFault);
  // Set last: if a step above fails, no block counts as open, but the fault still stops further
  // blocks.
  w->blockOpen = 1;
  return 0;
}

int WriteBlockData(VolumeWriter* w, const void* bytes, uint32_t count) {
  if (!w || w->fault != kWriterNoFault) return -1;
  if (!w->blockOpen || w->blockCompressed || (!bytes && count > 0))
    return Fail(w, kWriterOutOfOrder);
  if (count == 0) return 0;
  if (static_cast<uint64_t>(w->totalIn) + count > 0xFFFFFFFFu) return Fail(w, kWriterTooLarge);
  const uint8_t* data = static_cast<const uint8_t*>(bytes);
  // The CRC covers the uncompressed bytes. Feeding the previous value back in makes several calls
  // give the same result as one call over all the data.
  w->crc = static_cast<uint32_t>(crc32(w->crc, data, count));
  w->totalIn += count;
  return Compress(w, data, count, 0);
}

int EndBlock(VolumeWriter* w) {
  if (!w || w->fault != kWriterNoFault) return -1;
  if (!w->blockOpen || w->blockCompressed) return Fail(w, kWriterOutOfOrder);
  // Finishing the stream and spilling come first, since totalOut is not final until the buffer is
  // empty.
  if (Compress(w, 0, 0, 1) != 0 || Spill(w) != 0) return -1;
  if (w->sink->end(w->sinkState) != 0) return Fail(w, kWriterDeflateFault);
  // A block with a 9-byte name and 1000 compressed bytes adds 29 + 9 + 1000 = 1038. The sum is
  // tested before the patch, so a block that exceeds the limit never gets its tag.
  uint64_t total =
      static_cast<uint64_t>(w->runningTotal) + kBlockHeaderFixedSize + w->nameLength + w->totalOut;
  if (total > 0xFFFFFFFFu) return Fail(w, kWriterTooLarge);

  uint8_t patch[16];
  memcpy(patch, kBlockTag, 4);
  PutLe32(patch + 4, w->totalIn);
  PutLe32(patch + 8, w->totalOut);
  PutLe32(patch + 12, w->crc);
  if (PatchRun(w, w->blockVolume, w->blockOffset, patch, sizeof(patch)) != 0) return -1;
  w->blockOpen = 0;
  w->runningTotal = static_cast<uint32_t>(total);
  ++w->blockCount;
  return 0;
}

// Frees the writer whatever the result, so the pointer must not be used afterwards. A block still
// open is a fault, and the reserved package header then stays zero.
int FinishVolumeWriter(VolumeWriter* w) {
  if (!w) return -1;
  int result = -1;
  if (w->blockOpen) Fail(w, kWriterOutOfOrder);
  if (w->fault == kWriterNoFault) {
    uint8_t header[kPackageHeaderSize];
    memcpy(header, kPackageTag, 4);
    PutLe32(header + 4, w->runningTotal);
    PutLe32(header + 8, w->volumeSize);
    // Volumes are numbered from 0, so a last volume of 2 is stored as a count of 3.
    header[12] = static_cast<uint8_t>(w->currentVolume + 1);
    PutLe32(header + 13, w->blockCount);
    // The header lies in volume 0, which PatchRun reopens by name if writing has moved on to a
    // later volume.
    result = PatchRun(w, 0, w->headerPosition, header, sizeof(header));
  }
  FileClose(w->file);
  w->sink->close(w->sinkState);
  free(w->buffer);
  free(w);
  return result;
}

namespace {

// Fills the 29 fixed header bytes and the name; sizes and CRC as given.
void PutBlockHeader(uint8_t* header, uint32_t nameLength, const char* name, uint32_t dosTime,
                    uint32_t versionHigh, uint32_t versionLow, uint32_t size, uint32_t count,
                    uint32_t crc, int tagged) {
  // The tag marks a block whose sizes are final; a block with data still to come gets zeros until
  // EndCompressedBlock patches it.
  if (tagged)
    memcpy(header, kBlockTag, 4);
  else
    memset(header, 0, 4);
  PutLe32(header + 4, size);
  PutLe32(header + 8, count);
  PutLe32(header + 12, crc);
  PutLe32(header + 16, dosTime);
  PutLe32(header + 20, versionHigh);
  PutLe32(header + 24, versionLow);
  header[28] = static_cast<uint8_t>(nameLength);
  memcpy(header + kBlockHeaderFixedSize, name, nameLength);
}

// The checks every block start makes; the name's length, or -1.
int StartBlock(VolumeWriter* w, const char* name) {
  if (!w || w->fault != kWriterNoFault) return -1;
  if (w->blockOpen || !name) return Fail(w, kWriterOutOfOrder);
  size_t nameLength = strlen(name);
  if (nameLength > kMaxBlockNameLength) return Fail(w, kWriterNameTooLong);
  return static_cast<int>(nameLength);
}

// Counts a block that is complete in the file.
int CountBlock(VolumeWriter* w, uint32_t nameLength, uint32_t count) {
  uint64_t total =
      static_cast<uint64_t>(w->runningTotal) + kBlockHeaderFixedSize + nameLength + count;
  if (total > 0xFFFFFFFFu) return Fail(w, kWriterTooLarge);
  w->runningTotal = static_cast<uint32_t>(total);
  ++w->blockCount;
  return 0;
}

}  // namespace

// Writes a finished block in one run. The compressed bytes start at data + headroom, and the
// header is built in the caller's buffer directly before them, overwriting what was there. With
// headroom 300 and a 9-byte name the header takes 38 bytes, from 262 to 299.
int WriteWholeBlock(VolumeWriter* w, const char* name, uint32_t dosTime, uint32_t versionHigh,
                    uint32_t versionLow, uint32_t size, uint32_t crc, uint8_t* data,
                    uint32_t headroom, uint32_t count) {
  int nameLength = StartBlock(w, name);
  if (nameLength < 0) return -1;
  uint32_t headerSize = kBlockHeaderFixedSize + static_cast<uint32_t>(nameLength);
  if (!data || headroom < headerSize) return Fail(w, kWriterOutOfOrder);
  uint8_t* header = data + headroom - headerSize;
  PutBlockHeader(header, static_cast<uint32_t>(nameLength), name, dosTime, versionHigh, versionLow,
                 size, count, crc, 1);
  // The totals are checked before anything is written, so a block that
  // would not fit leaves the package as it was.
  if (static_cast<uint64_t>(w->runningTotal) + headerSize + count > 0xFFFFFFFFu)
    return Fail(w, kWriterTooLarge);
  // The sum headerSize + count cannot wrap here, because the check above covers it as well.
  if (WriteRun(w, header, headerSize + count) != 0) return -1;
  return CountBlock(w, static_cast<uint32_t>(nameLength), count);
}

int BeginCompressedBlock(VolumeWriter* w, const char* name, uint32_t dosTime, uint32_t versionHigh,
                         uint32_t versionLow) {
  int nameLength = StartBlock(w, name);
  if (nameLength < 0) return -1;
  w->blockVolume = w->currentVolume;
  w->blockOffset = w->position;
  w->nameLength = static_cast<uint32_t>(nameLength);
  // Starts at zero because WriteCompressedData adds to it and EndCompressedBlock stores it as the
  // compressed size.
  w->totalOut = 0;
  uint8_t header[kBlockHeaderFixedSize + kMaxBlockNameLength];
  PutBlockHeader(header, w->nameLength, name, dosTime, versionHigh, versionLow, 0, 0, 0, 0);
  if (WriteRun(w, header, kBlockHeaderFixedSize + w->nameLength) != 0) return -1;
  w->blockOpen = 1;
  // Keeps WriteBlockData and EndBlock from running on this block, since its sink was never
  // started.
  w->blockCompressed = 1;
  return 0;
}

int WriteCompressedData(VolumeWriter* w, const void* bytes, uint32_t count) {
  if (!w || w->fault != kWriterNoFault) return -1;
  if (!w->blockOpen || !w->blockCompressed || (!bytes && count > 0))
    return Fail(w, kWriterOutOfOrder);
  if (static_cast<uint64_t>(w->totalOut) + count > 0xFFFFFFFFu) return Fail(w, kWriterTooLarge);
  // Goes straight to the volumes without the buffer, so there is nothing to spill when the block
  // ends.
  if (WriteRun(w, static_cast<const uint8_t*>(bytes), count) != 0) return -1;
  w->totalOut += count;
  return 0;
}

// Takes the uncompressed size and the CRC from the caller, because the writer saw only compressed
// bytes and stores both values unchecked.
int EndCompressedBlock(VolumeWriter* w, uint32_t size, uint32_t crc) {
  if (!w || w->fault != kWriterNoFault) return -1;
  if (!w->blockOpen || !w->blockCompressed) return Fail(w, kWriterOutOfOrder);
  // The same sum that CountBlock tests, made before the patch so that CountBlock cannot fail after
  // the block has its tag.
  if (static_cast<uint64_t>(w->runningTotal) + kBlockHeaderFixedSize + w->nameLength + w->totalOut >
      0xFFFFFFFFu)
    return Fail(w, kWriterTooLarge);
  uint8_t patch[16];
  memcpy(patch, kBlockTag, 4);
  PutLe32(patch + 4, size);
  PutLe32(patch + 8, w->totalOut);
  PutLe32(patch + 12, crc);
  if (PatchRun(w, w->blockVolume, w->blockOffset, patch, sizeof(patch)) != 0) return -1;
  w->blockOpen = 0;
  w->blockCompressed = 0;
  return CountBlock(w, w->nameLength, w->totalOut);
}

uint32_t WriterRunningTotal(const VolumeWriter* w) { return w->runningTotal; }
uint32_t WriterCurrentVolume(const VolumeWriter* w) { return w->currentVolume; }
uint32_t WriterVolumeSize(const VolumeWriter* w) { return w->volumeSize; }
uint32_t WriterVolumePosition(const VolumeWriter* w) { return w->position; }
uint32_t WriterBlockCount(const VolumeWriter* w) { return w->blockCount; }
WriterFault WriterLastFault(const VolumeWriter* w) { return w->fault; }
// Has a meaning only when the fault is kWriterFileFault; otherwise it stays 0, which is also the
// number of the setup file. Read it before FinishVolumeWriter frees the writer.
uint32_t WriterFaultVolume(const VolumeWriter* w) { return w->faultVolume; }

}  // namespace cg
