// The compressor a VolumeWriter feeds block data through. The builder uses
// zlib's deflate; the runtime, which must not link zlib's deflate, writes
// stored blocks of its own. Both produce raw deflate streams (no zlib header,
// no checksum trailer) that the package reader inflates.
#pragma once

#include <stdint.h>

namespace cg {

// One step's input and output; the sink advances both.
struct DeflateIo {
  const uint8_t* in;
  uint32_t inCount;
  uint8_t* out;
  uint32_t outSpace;
};

enum DeflateResult {
  kDeflateOk = 0,         // progress made or more input/output space needed
  kDeflateStreamEnd = 1,  // finishing and the whole stream is out
  kDeflateError = -1,
};

// A table of functions rather than a class: lean code has no virtual calls
// into a runtime library, and a constant table needs no static constructor.
struct DeflateSink {
  // Allocates the sink's state for one writer; null on failure.
  void* (*open)();
  // Starts a new stream; 0 or -1.
  int (*begin)(void* state);
  // Consumes input and produces output. With finish set, all input has been
  // given and the stream is to be closed: kDeflateStreamEnd once it is.
  DeflateResult (*step)(void* state, DeflateIo* io, int finish);
  // Ends the current stream; 0 or -1.
  int (*end)(void* state);
  // Frees the state (which may hold an unended stream).
  void (*close)(void* state);
};

// zlib deflate: level 6, method deflated, window bits -15, memory level 8,
// default strategy (container/zlib_deflate_sink.cpp).
const DeflateSink* ZlibDeflateSink();
// Stored blocks only, no zlib deflate code (container/stored_deflate_sink.cpp).
const DeflateSink* StoredDeflateSink();

}  // namespace cg
