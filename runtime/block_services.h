// The runtime's two ways of taking the current block out of a package:
// into a file, or whole into memory. Neither shows anything; the caller
// knows the context and chooses the message.
#pragma once

#include <stdint.h>

#include "container/package_reader.h"

namespace cg {

enum ExtractFault {
  kExtractNoFault = 0,
  kExtractTargetInUse,   // creating the target failed with access denied or a sharing violation
  kExtractCreateFailed,  // creating the target failed otherwise
  kExtractWriteFailed,   // a piece could not be written in full
  kExtractCorrupt,       // a read, decompression or CRC fault of the package
  kExtractTargetThere,   // a new target could not be created: something may be there
};

// Called after each piece written with the size of that piece (the runtime
// sends the current page its bytes-done notification from here).
typedef void (*ExtractProgress)(uint32_t pieceBytes, void* context);

// Writes the current block's data to target (created or replaced), through
// buffer (bufferSize bytes, the run's extraction buffer), and gives the file
// the block's time. Returns the number of bytes written, or -1 with *fault
// (which may be null) saying why; a partly written file is deleted.
int64_t ExtractBlockToFile(PackageReader* reader, const char* target, void* buffer,
                           uint32_t bufferSize, ExtractProgress progress, void* context,
                           ExtractFault* fault);
// The same for a target that must not exist yet: when it cannot be created
// so (something of that name is there, or it cannot be created at all),
// -1 with kExtractTargetThere before any data is read, so the block is still
// whole for the caller's own way. A single lookup of the name, where a test
// for the file and then its creation would take two.
int64_t ExtractBlockToNewFile(PackageReader* reader, const char* target, void* buffer,
                              uint32_t bufferSize, ExtractProgress progress, void* context,
                              ExtractFault* fault);

// The whole current block in a new buffer, with one zero byte added when
// asText is set; *length (may be null) gets the block's size without that
// byte. Null on any fault. Free the buffer with FreeBlockMemory.
uint8_t* LoadBlockToMemory(PackageReader* reader, int asText, uint32_t* length);
void FreeBlockMemory(void* memory);

}  // namespace cg
