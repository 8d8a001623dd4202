#include "builder/engine/parallel_deflate.h"

#include <string.h>
#include <zlib.h>

namespace cg {

// A raw deflate stream of the builder's parameters, reused piece after
// piece (a reset stream compresses as a new one).
class PieceStream {
 public:
  PieceStream() {
    memset(&stream_, 0, sizeof stream_);
    ready_ = deflateInit2(&stream_, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
  }
  ~PieceStream() {
    if (ready_) deflateEnd(&stream_);
  }
  bool Compress(DeflatePiece* piece);

 private:
  z_stream stream_;
  bool ready_ = false;
};

bool PieceStream::Compress(DeflatePiece* piece) {
  if (!ready_ || deflateReset(&stream_) != Z_OK) return false;
  const uint8_t* data = piece->input.data() + piece->dictionarySize;
  uint32_t size = piece->Size();
  if (piece->dictionarySize > 0 &&
      deflateSetDictionary(&stream_, piece->input.data(), piece->dictionarySize) != Z_OK)
    return false;
  piece->crc = static_cast<uint32_t>(crc32(0, data, size));
  // The bound covers the stream; a sync flush adds its empty stored block.
  size_t capacity = kHeaderRoom + deflateBound(&stream_, size) + 16;
  piece->output.resize(capacity);
  stream_.next_in = const_cast<Bytef*>(data);
  stream_.avail_in = size;
  size_t produced = kHeaderRoom;
  int flush = piece->last ? Z_FINISH : Z_SYNC_FLUSH;
  for (;;) {
    if (produced == piece->output.size()) piece->output.resize(piece->output.size() * 2);
    stream_.next_out = piece->output.data() + produced;
    stream_.avail_out = static_cast<uInt>(piece->output.size() - produced);
    int result = deflate(&stream_, flush);
    produced = piece->output.size() - stream_.avail_out;
    if (result == Z_STREAM_END) break;
    if (result != Z_OK && result != Z_BUF_ERROR) return false;
    // A sync flush is complete once all input is taken and room is left.
    if (!piece->last && stream_.avail_in == 0 && stream_.avail_out > 0) break;
  }
  piece->output.resize(produced);
  return true;
}

namespace {

// Gathers and compresses one piece; ok says whether both worked.
void CompressPiece(PieceStream& stream, DeflatePiece* piece) {
  if (piece->fill) {
    bool filled = piece->fill(&piece->input);
    piece->fill = nullptr;  // what it holds is not needed any longer
    if (!filled) {
      piece->ok = false;
      piece->output.clear();
      return;
    }
  }
  piece->ok = stream.Compress(piece);
  if (!piece->ok) piece->output.clear();
}

}  // namespace

int DefaultThreadCount() {
  unsigned cores = std::thread::hardware_concurrency();
  if (cores < 1) cores = 1;
  if (cores > static_cast<unsigned>(kMaxThreads)) cores = kMaxThreads;
  return static_cast<int>(cores);
}

DeflatePool::DeflatePool(int threads) {
  if (threads < 1) threads = 1;
  if (threads > kMaxThreads) threads = kMaxThreads;
  for (int i = 0; i < threads; ++i) {
    try {
      workers_.emplace_back(&DeflatePool::Work, this);
    } catch (...) {
      break;  // fewer threads, or the caller compresses
    }
  }
}

DeflatePool::~DeflatePool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void DeflatePool::Submit(const std::shared_ptr<DeflatePiece>& piece) {
  Submit(std::vector<std::shared_ptr<DeflatePiece>>{piece});
}

void DeflatePool::Submit(std::vector<std::shared_ptr<DeflatePiece>> batch) {
  for (const auto& piece : batch) piece->done = false;
  if (workers_.empty() || batch.empty()) return;  // Wait compresses them
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(batch));
  }
  work_.notify_one();
}

void DeflatePool::Wait(DeflatePiece& piece) {
  if (workers_.empty()) {
    if (!piece.done) {
      if (!callerStream_) callerStream_.reset(new PieceStream);
      CompressPiece(*callerStream_, &piece);
      piece.done = true;
    }
    return;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [&piece] { return piece.done; });
}

void DeflatePool::Work() {
  // Each thread's own stream, on its own stack: no thread-local object whose
  // end would depend on the runtime's order of tearing a thread down.
  PieceStream stream;
  for (;;) {
    std::vector<std::shared_ptr<DeflatePiece>> batch;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      work_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      batch = std::move(queue_.front());
      queue_.pop_front();
    }
    for (const auto& piece : batch) CompressPiece(stream, piece.get());
    {
      std::lock_guard<std::mutex> lock(mutex_);
      for (const auto& piece : batch) piece->done = true;
    }
    finished_.notify_all();
  }
}

}  // namespace cg
