// Deflate on several threads with output that does not depend on them.
//
// A file up to kPieceSize bytes is one raw deflate stream, as a single
// stream of the whole file would be. A larger file is cut into pieces of
// kPieceSize bytes; each piece is primed with the 32 KB before it as its
// dictionary and ends on a byte boundary (a sync flush), the last one ends
// the stream, so the pieces side by side are one valid raw deflate stream
// that the runtime's inflate reads unchanged. Piece size, level and every
// other choice that shapes the bytes are constants here: a package is the
// same byte for byte whatever the number of threads, the machine or the
// timing.
#pragma once

#include <stdint.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "container/format.h"

namespace cg {

constexpr uint32_t kPieceSize = 256 * 1024;
constexpr uint32_t kDictionarySize = 32 * 1024;
// Room in front of every compressed piece, so that a whole block's header
// and name can be put before its data and written with it.
constexpr uint32_t kHeaderRoom = kBlockHeaderFixedSize + kMaxBlockNameLength;

// The build's default number of compression threads: the machine's cores.
int DefaultThreadCount();
// The most a build uses, however many are asked for.
constexpr int kMaxThreads = 64;

class PieceStream;

struct DeflatePiece {
  // The dictionary (the input's first dictionarySize bytes) and then the
  // piece itself.
  std::vector<uint8_t> input;
  uint32_t dictionarySize = 0;
  bool last = true;
  // Set when the compressing thread gathers the input itself (a file read
  // there, so that reading overlaps with everything else); false from it
  // leaves the piece not ok and uncompressed.
  std::function<bool(std::vector<uint8_t>* input)> fill;

  // Filled by the compression: kHeaderRoom free bytes, then the stream.
  std::vector<uint8_t> output;
  uint32_t crc = 0;  // of the piece's own bytes
  bool ok = false;
  bool done = false;

  uint32_t Size() const { return static_cast<uint32_t>(input.size() - dictionarySize); }
  uint32_t CompressedSize() const { return static_cast<uint32_t>(output.size() - kHeaderRoom); }
};

// Compresses pieces on worker threads; pieces are taken in the order they
// are given and waited for by whoever gave them.
class DeflatePool {
 public:
  // threads is clamped to 1..kMaxThreads. When no thread can be started the
  // pieces are compressed by the caller in Wait.
  explicit DeflatePool(int threads);
  ~DeflatePool();
  DeflatePool(const DeflatePool&) = delete;
  DeflatePool& operator=(const DeflatePool&) = delete;

  void Submit(const std::shared_ptr<DeflatePiece>& piece);
  // Several small pieces as one task: one hand-over between threads for
  // them all, so thousands of small files cost few wake-ups.
  void Submit(std::vector<std::shared_ptr<DeflatePiece>> batch);
  // Blocks until the piece is compressed (ok says whether that worked).
  void Wait(DeflatePiece& piece);
  int Threads() const { return static_cast<int>(workers_.size()); }

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable finished_;
  std::deque<std::vector<std::shared_ptr<DeflatePiece>>> queue_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
  // The caller's own stream, when no thread could be started.
  std::unique_ptr<PieceStream> callerStream_;
};

}  // namespace cg
