// Writes a package behind a head that is already in the setup file: the
// package header (patched when the writer finishes) and blocks, each header
// patched in place when its block ends. Volumes of a fixed size are opened as
// the bytes reach them, and a header may run across a volume boundary.
#pragma once

#include <stdint.h>

#include "container/deflate_sink.h"

namespace cg {

struct VolumeWriter;

// Why a writer failed; the caller that knows the context chooses the words.
enum WriterFault {
  kWriterNoFault = 0,
  kWriterFileFault,       // a volume could not be created, opened, written or sought
  kWriterDeflateFault,    // the compressor reported an error
  kWriterTooManyVolumes,  // the package would need more than 255 volume files
  kWriterTooLarge,        // a size would not fit the header's 32-bit fields
  kWriterNameTooLong,     // a block name longer than 255 bytes
  kWriterOutOfOrder,      // begin while a block is open, data or end without one
};

// Opens the setup file (creating it when missing, never truncating it), and
// writes the 17 header bytes as zeros at its end. volumeSize is kSingleVolume
// or a byte limit of every volume file counted from offset 0 of the file.
// Returns null on failure, with nothing allocated.
VolumeWriter* CreateVolumeWriter(const char* setupPath, uint32_t runtimeSize, uint32_t volumeSize,
                                 const DeflateSink* sink);

// All of these return 0 or -1; after -1 the writer is only finished.
int BeginBlock(VolumeWriter* writer, const char* name, uint32_t dosTime, uint32_t versionHigh,
               uint32_t versionLow);
int WriteBlockData(VolumeWriter* writer, const void* bytes, uint32_t count);
int EndBlock(VolumeWriter* writer);

// Blocks whose raw deflate stream was made elsewhere (the builder compresses
// on several threads and writes the results in block order).
//
// A whole block in one write: data holds headroom free bytes, at least
// kBlockHeaderFixedSize plus the name's length, in front of count bytes of
// compressed data; the header is assembled there, so header and data go out
// together and nothing is patched afterwards.
int WriteWholeBlock(VolumeWriter* writer, const char* name, uint32_t dosTime, uint32_t versionHigh,
                    uint32_t versionLow, uint32_t size, uint32_t crc, uint8_t* data,
                    uint32_t headroom, uint32_t count);
// A block whose stream arrives in pieces: begin writes the header with its
// sizes and CRC still zero, each piece is appended as it is, and end patches
// the header with the totals.
int BeginCompressedBlock(VolumeWriter* writer, const char* name, uint32_t dosTime,
                         uint32_t versionHigh, uint32_t versionLow);
int WriteCompressedData(VolumeWriter* writer, const void* bytes, uint32_t count);
int EndCompressedBlock(VolumeWriter* writer, uint32_t size, uint32_t crc);

// Patches the package header, closes the file and frees the writer in every
// case. A writer that failed, or one with a block still open, leaves the
// header zero (so the package is recognisably unfinished) and returns -1.
int FinishVolumeWriter(VolumeWriter* writer);

// Totals for progress and the build report.
uint32_t WriterRunningTotal(const VolumeWriter* writer);
uint32_t WriterCurrentVolume(const VolumeWriter* writer);
uint32_t WriterVolumeSize(const VolumeWriter* writer);
uint32_t WriterVolumePosition(const VolumeWriter* writer);
uint32_t WriterBlockCount(const VolumeWriter* writer);
WriterFault WriterLastFault(const VolumeWriter* writer);
// The volume that a file fault concerns (the one being created, written or
// patched).
uint32_t WriterFaultVolume(const VolumeWriter* writer);

}  // namespace cg
