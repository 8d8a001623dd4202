// The builder's compressor. Kept in a file of its own so that the runtime,
// which compiles the container sources with a zlib of inflate and crc32 only,
// never references a deflate symbol.
#include "container/deflate_sink.h"

#include <stdlib.h>
#include <string.h>
#include <zlib.h>

namespace cg {
namespace {

struct ZlibState {
  z_stream stream;
  int active;
};

void* ZlibOpen() { return calloc(1, sizeof(ZlibState)); }

int ZlibBegin(void* state) {
  ZlibState* s = static_cast<ZlibState*>(state);
  if (s->active) return -1;
  memset(&s->stream, 0, sizeof(s->stream));
  if (deflateInit2(&s->stream, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return -1;
  s->active = 1;
  return 0;
}

DeflateResult ZlibStep(void* state, DeflateIo* io, int finish) {
  ZlibState* s = static_cast<ZlibState*>(state);
  if (!s->active) return kDeflateError;
  s->stream.next_in = const_cast<Bytef*>(io->in);
  s->stream.avail_in = io->inCount;
  s->stream.next_out = io->out;
  s->stream.avail_out = io->outSpace;
  int result = deflate(&s->stream, finish ? Z_FINISH : Z_NO_FLUSH);
  io->in = s->stream.next_in;
  io->inCount = s->stream.avail_in;
  io->out = s->stream.next_out;
  io->outSpace = s->stream.avail_out;
  if (result == Z_STREAM_END) return kDeflateStreamEnd;
  return result == Z_OK ? kDeflateOk : kDeflateError;
}

int ZlibEnd(void* state) {
  ZlibState* s = static_cast<ZlibState*>(state);
  if (!s->active) return -1;
  s->active = 0;
  return deflateEnd(&s->stream) == Z_OK ? 0 : -1;
}

void ZlibClose(void* state) {
  ZlibState* s = static_cast<ZlibState*>(state);
  if (!s) return;
  if (s->active) deflateEnd(&s->stream);
  free(s);
}

const DeflateSink kZlibSink = {ZlibOpen, ZlibBegin, ZlibStep, ZlibEnd, ZlibClose};

}  // namespace

const DeflateSink* ZlibDeflateSink() { return &kZlibSink; }

}  // namespace cg
