// The compression pass's conveyor: blocks are queued in package order by
// the pass's own thread, read (small files) and compressed on the pool's
// threads, and written strictly in their order through the one VolumeWriter
// by the pass's thread again, which is also the only one that talks to the
// BuildHost.
// What the host shows (status line, current item, bytes done) is queued
// with the blocks, so the progress moves in the order of the blocks.
//
// Memory stays bounded: once the queued pieces hold more than a fixed
// number of bytes (or blocks), the oldest is waited for and written before
// anything more is read. Small blocks go to the threads in batches.
#pragma once

#include <stdint.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "builder/engine/build_host.h"
#include "builder/engine/parallel_deflate.h"

namespace cg {

struct VolumeWriter;

// What a block's header holds besides its sizes and CRC.
struct BlockHead {
  std::string name;
  uint32_t dosTime = 0;
  uint32_t versionHigh = kNoVersion, versionLow = kNoVersion;
};

enum class PipelineFault {
  kNone,
  kCompress,  // a piece could not be compressed (memory)
  kWrite,     // the writer failed; WriterLastFault says how
  kRead,      // a file read on a compressing thread failed; FaultText says how
};

// What a compressing thread learns when it reads a block's file.
struct FileReadOutcome {
  std::string fault;  // the message when the file could not be read whole
  uint32_t versionHigh = kNoVersion, versionLow = kNoVersion;
};
// Reads a whole file into bytes on a compressing thread; false with
// read->fault set when it cannot. It must not touch the BuildHost.
using FileReader = std::function<bool(std::vector<uint8_t>* bytes, FileReadOutcome* read)>;

class BlockPipeline {
 public:
  // workDone grows by the bytes of each block piece as it is written.
  BlockPipeline(BuildHost& host, VolumeWriter* writer, int threads, uint64_t* workDone);
  // Waits for the pieces still being compressed and drops them.
  ~BlockPipeline();

  // Queues the host's status line or current item, shown when every block
  // queued before it is written.
  void ShowStatus(const std::string& text);
  void ShowCurrentItem(const std::string& text);

  // A block whose bytes are all here (at most kPieceSize of them).
  bool AddWhole(const BlockHead& head, std::vector<uint8_t> bytes, const std::string& source);
  // A block of a file of size bytes (at most kPieceSize) that reader reads
  // on a compressing thread; the version it finds goes into the header.
  bool AddFile(const BlockHead& head, uint32_t size, FileReader reader, const std::string& source);
  // A block in pieces: the first and every further piece as it is read; the
  // dictionary of each piece after the first is the 32 KB before it.
  bool AddPiece(const BlockHead* firstHead, std::shared_ptr<DeflatePiece> piece,
                const std::string& source);
  // A fresh piece with room for dictionary and size bytes.
  static std::shared_ptr<DeflatePiece> NewPiece(const std::vector<uint8_t>& dictionary,
                                                uint32_t size, bool last);

  // Writes everything queued. False on a fault (see Fault and FaultSource).
  bool Flush();
  PipelineFault Fault() const { return fault_; }
  // The source of the block that failed, for the message.
  const std::string& FaultSource() const { return faultSource_; }
  // The reader's message of a kRead fault.
  const std::string& FaultText() const { return faultText_; }

 private:
  enum class Kind { kStatus, kItem, kWhole, kFirstPiece, kPiece };
  struct Entry {
    Kind kind;
    std::string text;  // status or item; the source path for blocks
    BlockHead head;    // whole blocks and first pieces
    std::shared_ptr<DeflatePiece> piece;
    size_t bytes = 0;                       // the piece's input, read or still to be read
    std::shared_ptr<FileReadOutcome> read;  // blocks whose file a thread reads
  };

  bool Queue(Entry entry);
  void SubmitBatch();
  bool WriteOldest();
  bool Failed(PipelineFault fault, const std::string& source);

  BuildHost& host_;
  VolumeWriter* writer_;
  uint64_t* workDone_;
  DeflatePool pool_;
  std::deque<Entry> queue_;
  // Small whole blocks gathered for one hand-over to the pool.
  std::vector<std::shared_ptr<DeflatePiece>> batch_;
  size_t batchBytes_ = 0;
  size_t queuedPieces_ = 0;
  size_t queuedBytes_ = 0;
  size_t maxPieces_;
  size_t maxBytes_;
  // The pieced block being written: its size and CRC so far.
  uint64_t pieceTotal_ = 0;
  uint32_t pieceCrc_ = 0;
  PipelineFault fault_ = PipelineFault::kNone;
  std::string faultSource_;
  std::string faultText_;
};

}  // namespace cg
