/*
 * Turns queued blocks and progress texts into calls on the writer and the host, in the order they
 * came, while a pool does the compressing. Adding a block hands its work to the pool, alone or in
 * a batch, and appends it to the queue; when the queue grows past its limits, adding also waits
 * for the oldest entries and writes them. The first fault is kept, and after it no block is
 * accepted or written. Flush has to be called for the rest, since the destructor waits for the
 * work but writes nothing.
 */
#include "builder/engine/block_pipeline.h"

#include <string.h>
#include <zlib.h>

#include "container/volume_writer.h"

namespace cg {

namespace {

// Input and output of the queued pieces together stay below this; fewer
// threads need less in flight.
constexpr size_t kMaxQueuedBytes = 48u << 20;
// Whole blocks are gathered into batches of about a piece.
constexpr size_t kSmallBlock = kPieceSize;
// Limits a batch by count too, because empty or tiny blocks may hardly add to its bytes.
constexpr size_t kMostInBatch = 256;

// Input and output of a piece of that many input bytes, at most.
size_t PieceBytes(size_t input) { return input * 2 + kHeaderRoom; }

}  // namespace

BlockPipeline::BlockPipeline(BuildHost& host, VolumeWriter* writer, int threads, uint64_t* workDone)
    : host_(host), writer_(writer), workDone_(workDone), pool_(threads) {
  // Enough in flight to keep every thread busy while the writer waits for
  // the oldest: four tasks a thread, a task being a piece or a batch of
  // small blocks (with two, a slow oldest task left threads idle on trees
  // of many small files). The byte bound holds the memory whatever the
  // count.
  size_t tasks = static_cast<size_t>(pool_.Threads()) * 4 + 2;
  // Counted in pieces, as one task can be a full batch: a pool of four threads gives 18 tasks and
  // so 4608 pieces.
  maxPieces_ = tasks * kMostInBatch;
  maxBytes_ = tasks * (2 * kPieceSize + kDictionarySize + kHeaderRoom);
  if (maxBytes_ > kMaxQueuedBytes) maxBytes_ = kMaxQueuedBytes;
}

BlockPipeline::~BlockPipeline() {
  // Pieces still in the batch are in the queue as well; they must reach the pool before the loop
  // waits for them.
  SubmitBatch();
  for (Entry& entry : queue_) {
    if (entry.piece) pool_.Wait(*entry.piece);
  }
}

std::shared_ptr<DeflatePiece> BlockPipeline::NewPiece(const std::vector<uint8_t>& dictionary,
                                                      uint32_t size, bool last) {
  auto piece = std::make_shared<DeflatePiece>();
  piece->dictionarySize = static_cast<uint32_t>(dictionary.size());
  // The dictionary comes first and the caller fills the size bytes behind it, from dictionarySize
  // on.
  piece->input.resize(dictionary.size() + size);
  if (!dictionary.empty()) memcpy(piece->input.data(), dictionary.data(), dictionary.size());
  piece->last = last;
  return piece;
}

void BlockPipeline::ShowStatus(const std::string& text) {
  // An empty queue means everything before this text is written, so it can be shown at once.
  // Queued texts do not count towards the limits.
  if (queue_.empty())
    host_.ShowStatus(text);
  else
    queue_.push_back({Kind::kStatus, text, BlockHead(), nullptr});
}

void BlockPipeline::ShowCurrentItem(const std::string& text) {
  if (queue_.empty())
    host_.ShowCurrentItem(text);
  else
    queue_.push_back({Kind::kItem, text, BlockHead(), nullptr});
}

bool BlockPipeline::AddWhole(const BlockHead& head, std::vector<uint8_t> bytes,
                             const std::string& source) {
  auto piece = std::make_shared<DeflatePiece>();
  piece->input = std::move(bytes);
  piece->last = true;
  size_t size = piece->input.size();
  return Queue({Kind::kWhole, source, head, piece, size, nullptr});
}

bool BlockPipeline::AddFile(const BlockHead& head, uint32_t size, FileReader reader,
                            const std::string& source) {
  auto piece = std::make_shared<DeflatePiece>();
  piece->last = true;
  auto read = std::make_shared<FileReadOutcome>();
  // The outcome is shared by this function, which fills it on a pool thread, and the queue entry.
  // WriteOldest reads it only after waiting for the piece, so it needs no lock.
  piece->fill = [reader = std::move(reader), read](std::vector<uint8_t>* bytes) {
    return reader(bytes, read.get());
  };
  // The input is still empty here, so the announced size stands in for it in the memory count.
  return Queue({Kind::kWhole, source, head, piece, size, read});
}

bool BlockPipeline::AddPiece(const BlockHead* firstHead, std::shared_ptr<DeflatePiece> piece,
                             const std::string& source) {
  Entry entry{firstHead ? Kind::kFirstPiece : Kind::kPiece,
              source,
              BlockHead(),
              piece,
              piece->input.size(),
              nullptr};
  if (firstHead) entry.head = *firstHead;
  return Queue(std::move(entry));
}

bool BlockPipeline::Queue(Entry entry) {
  if (fault_ != PipelineFault::kNone) return false;
  size_t size = entry.bytes;
  if (entry.kind == Kind::kWhole && size <= kSmallBlock) {
    batch_.push_back(entry.piece);
    batchBytes_ += size;
    if (batchBytes_ >= kPieceSize || batch_.size() >= kMostInBatch) SubmitBatch();
  } else {
    // Older small blocks go to the pool ahead of this piece, because the writer will wait for them
    // first.
    SubmitBatch();
    pool_.Submit(entry.piece);
  }
  queuedPieces_ += 1;
  queuedBytes_ += PieceBytes(size);
  queue_.push_back(std::move(entry));
  // The new entry is already counted, so it may be written here itself if it alone exceeds the
  // limit. An emptied queue brings both counts to zero, which ends the loop.
  while (queuedPieces_ > maxPieces_ || queuedBytes_ > maxBytes_) {
    if (!WriteOldest()) return false;
  }
  return true;
}

void BlockPipeline::SubmitBatch() {
  if (batch_.empty()) return;
  pool_.Submit(std::move(batch_));
  // A moved-from vector has no guaranteed content, so it is emptied before it is used again.
  batch_.clear();
  batchBytes_ = 0;
}

bool BlockPipeline::Flush() {
  while (!queue_.empty()) {
    if (!WriteOldest()) return false;
  }
  return fault_ == PipelineFault::kNone;
}

bool BlockPipeline::Failed(PipelineFault fault, const std::string& source) {
  // Only the first fault is kept, with its source. The result is false in either case, so callers
  // can return it directly.
  if (fault_ == PipelineFault::kNone) {
    fault_ = fault;
    faultSource_ = source;
  }
  return false;
}

bool BlockPipeline::WriteOldest() {
  if (fault_ != PipelineFault::kNone) return false;
  Entry& entry = queue_.front();
  if (entry.kind == Kind::kStatus || entry.kind == Kind::kItem) {
    if (entry.kind == Kind::kStatus)
      host_.ShowStatus(entry.text);
    else
      host_.ShowCurrentItem(entry.text);
    queue_.pop_front();
    return true;
  }
  DeflatePiece& piece = *entry.piece;
  // The oldest piece may itself still sit in the unsent batch, and waiting for it then would never
  // end.
  SubmitBatch();
  pool_.Wait(piece);
  // Tested before piece.ok, so that an unreadable file is reported as a read fault and not as a
  // compression fault.
  if (entry.read && !entry.read->fault.empty()) {
    faultText_ = entry.read->fault;
    return Failed(PipelineFault::kRead, entry.text);
  }
  if (!piece.ok) return Failed(PipelineFault::kCompress, entry.text);
  // The version is known only once the thread has read the file, so it enters the head just before
  // writing.
  if (entry.read) {
    entry.head.versionHigh = entry.read->versionHigh;
    entry.head.versionLow = entry.read->versionLow;
  }
  uint32_t size = piece.Size();
  int result = 0;
  switch (entry.kind) {
    case Kind::kWhole:
      result = WriteWholeBlock(writer_, entry.head.name.c_str(), entry.head.dosTime,
                               entry.head.versionHigh, entry.head.versionLow, size, piece.crc,
                               piece.output.data(), kHeaderRoom, piece.CompressedSize());
      break;
    case Kind::kFirstPiece:
      pieceTotal_ = 0;
      pieceCrc_ = 0;
      result = BeginCompressedBlock(writer_, entry.head.name.c_str(), entry.head.dosTime,
                                    entry.head.versionHigh, entry.head.versionLow);
      // The first piece carries data too; the result test below skips that data if beginning the
      // block failed.
      [[fallthrough]];
    case Kind::kPiece:
      if (result == 0)
        result =
            WriteCompressedData(writer_, piece.output.data() + kHeaderRoom, piece.CompressedSize());
      // Joins the CRC so far with the piece's own, using the piece's length, without going over
      // the bytes again. Starting from 0, the first piece simply yields its own CRC.
      pieceCrc_ = static_cast<uint32_t>(crc32_combine(pieceCrc_, piece.crc, size));
      pieceTotal_ += size;
      // The total is kept in 64 bits so that it cannot wrap: 4294967295 bytes still pass, one more
      // gives -1 and so a write fault.
      if (result == 0 && piece.last)
        result = pieceTotal_ > 0xFFFFFFFFu
                     ? -1
                     : EndCompressedBlock(writer_, static_cast<uint32_t>(pieceTotal_), pieceCrc_);
      break;
    default:
      break;
  }
  if (result != 0) return Failed(PipelineFault::kWrite, entry.text);
  queuedPieces_ -= 1;
  // Takes off the same figure Queue added, based on entry.bytes and not on the piece's present
  // size, so the sum returns to zero. It must come before pop_front, which destroys the entry.
  queuedBytes_ -= PieceBytes(entry.bytes);
  queue_.pop_front();
  // Once a stop is asked for, blocks reaching this point are still written but no longer counted
  // as progress.
  if (!host_.CancelRequested() && size > 0) {
    *workDone_ += size;
    host_.WorkDone(size);
  }
  return true;
}

}  // namespace cg
