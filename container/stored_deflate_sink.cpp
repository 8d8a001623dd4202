// The runtime's compressor: a valid raw deflate stream made of stored blocks.
// Each piece of input becomes one or more non-final stored blocks (at most
// 65,535 bytes each) and the stream closes with an empty final stored block,
// so no input has to be held back and no deflate code is linked.
#include "container/deflate_sink.h"

#include <stdlib.h>

namespace cg {
namespace {

const uint32_t kMaxStoredLength = 65535;
const uint32_t kStoredHeaderSize = 5;

struct StoredState {
  uint8_t header[kStoredHeaderSize];
  uint32_t headerSent;  // kStoredHeaderSize when no header is pending
  uint32_t blockLeft;   // input bytes of the current stored block still to copy
  int active;
  int finished;
};

void* StoredOpen() { return calloc(1, sizeof(StoredState)); }

int StoredBegin(void* state) {
  StoredState* s = static_cast<StoredState*>(state);
  if (s->active) return -1;
  s->headerSent = kStoredHeaderSize;
  s->blockLeft = 0;
  s->finished = 0;
  s->active = 1;
  return 0;
}

// Byte 0 holds BFINAL and BTYPE 00 padded to the byte; LEN and its one's
// complement NLEN follow.
void SetHeader(StoredState* s, int final, uint32_t length) {
  s->header[0] = static_cast<uint8_t>(final ? 1 : 0);
  s->header[1] = static_cast<uint8_t>(length);
  s->header[2] = static_cast<uint8_t>(length >> 8);
  s->header[3] = static_cast<uint8_t>(~length);
  s->header[4] = static_cast<uint8_t>(~length >> 8);
  s->headerSent = 0;
}

DeflateResult StoredStep(void* state, DeflateIo* io, int finish) {
  StoredState* s = static_cast<StoredState*>(state);
  if (!s->active) return kDeflateError;
  for (;;) {
    while (s->headerSent < kStoredHeaderSize && io->outSpace > 0) {
      *io->out++ = s->header[s->headerSent++];
      --io->outSpace;
    }
    if (s->headerSent < kStoredHeaderSize) return kDeflateOk;
    if (s->blockLeft > 0) {
      uint32_t n = s->blockLeft;
      if (n > io->inCount) n = io->inCount;
      if (n > io->outSpace) n = io->outSpace;
      for (uint32_t i = 0; i < n; ++i) io->out[i] = io->in[i];
      io->out += n;
      io->outSpace -= n;
      io->in += n;
      io->inCount -= n;
      s->blockLeft -= n;
      if (s->blockLeft > 0) {
        // A block's bytes were announced from input already given, so input
        // can only run short when the caller took some back.
        if (io->inCount == 0) return kDeflateError;
        return kDeflateOk;
      }
      continue;
    }
    if (s->finished) return kDeflateStreamEnd;
    if (io->inCount > 0) {
      uint32_t length = io->inCount < kMaxStoredLength ? io->inCount : kMaxStoredLength;
      SetHeader(s, 0, length);
      s->blockLeft = length;
      continue;
    }
    if (!finish) return kDeflateOk;
    SetHeader(s, 1, 0);
    s->finished = 1;
  }
}

int StoredEnd(void* state) {
  StoredState* s = static_cast<StoredState*>(state);
  if (!s->active) return -1;
  s->active = 0;
  return s->finished && s->headerSent == kStoredHeaderSize ? 0 : -1;
}

void StoredClose(void* state) { free(state); }

const DeflateSink kStoredSink = {StoredOpen, StoredBegin, StoredStep, StoredEnd, StoredClose};

}  // namespace

const DeflateSink* StoredDeflateSink() { return &kStoredSink; }

}  // namespace cg
