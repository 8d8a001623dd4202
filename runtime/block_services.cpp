/*
 * Takes the reader's current block out of a package, either piece by piece into a file or whole
 * into memory. Both ways read the block header first, then open the block's data, read it and
 * close it, and a fault reported by the close discards the result even when the bytes have all
 * arrived. The two file routines differ only in how the target is created and share the rest. Once
 * the target has been created, each failure closes and deletes it before returning.
 */
#include "runtime/block_services.h"

#include <stdio.h>
#include <stdlib.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/file_time.h"

namespace cg {
namespace {

// The block keeps local time; the file system wants UTC. Set through the
// handle still open: opening the file again by its name costs as much as a
// small file's data.
void SetLastWriteTime(FileHandle file, uint32_t dosDateTime) {
  // When the DOS time can't be converted, the file keeps the time of writing and the extraction
  // still succeeds.
  FileTime utc;
  if (FileTimeFromDosTime(dosDateTime, &utc)) SetOpenFileLastWriteTime(file, utc);
}

// Must run directly after the failed creation, since it reads the thread's last error.
ExtractFault CreateFault() {
#ifdef _WIN32
  DWORD error = GetLastError();
  if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION) return kExtractTargetInUse;
#endif
  return kExtractCreateFailed;
}

void DeletePartial(const char* path) { FileDelete(path); }

int64_t Failed(ExtractFault* out, ExtractFault fault) {
  if (out) *out = fault;
  return -1;
}

// The data of the current block (info) into file, just created as target;
// the file is closed, and deleted again on any fault.
int64_t WriteBlockInto(PackageReader* reader, const BlockInfo& info, FileHandle file,
                       const char* target, void* buffer, uint32_t bufferSize,
                       ExtractProgress progress, void* context, ExtractFault* fault) {
  if (OpenBlockData(reader) != 0) {
    FileClose(file);
    DeletePartial(target);
    return Failed(fault, kExtractCorrupt);
  }
  int64_t total = 0;
  for (;;) {
    int32_t got = ReadBlockData(reader, buffer, bufferSize);
    if (got < 0) {
      // Closed before it is deleted, because Windows may refuse to remove a file that is still
      // open.
      FileClose(file);
      DeletePartial(target);
      return Failed(fault, kExtractCorrupt);
    }
    if (got == 0) break;
    if (FileWrite(file, buffer, static_cast<uint32_t>(got)) != 0) {
      CloseBlockData(reader);
      FileClose(file);
      DeletePartial(target);
      return Failed(fault, kExtractWriteFailed);
    }
    total += got;
    // Reported only after the write has succeeded, so the pieces add up to the bytes in the file.
    if (progress) progress(static_cast<uint32_t>(got), context);
  }
  // Closing can still report a fault after the last piece, so the file counts as good only from
  // here on.
  if (CloseBlockData(reader) != 0) {
    FileClose(file);
    DeletePartial(target);
    return Failed(fault, kExtractCorrupt);
  }
  // Blocks not made from a file carry time 0; those keep the time of writing.
  if (info.dosDateTime != 0) SetLastWriteTime(file, info.dosDateTime);
  // The time is set after the last write, which would otherwise change it, and before the handle
  // is gone.
  FileClose(file);
  // An empty block ends the loop at its first read and returns 0 with an empty file in place,
  // which is no failure.
  return total;
}

int64_t Extract(PackageReader* reader, const char* target, int mustBeNew, void* buffer,
                uint32_t bufferSize, ExtractProgress progress, void* context, ExtractFault* fault) {
  if (fault) *fault = kExtractNoFault;
  BlockInfo info;
  // The header is read before the target is created, so a bad one leaves an existing file as it
  // was.
  if (!reader || !target || !buffer || bufferSize == 0 || ReadBlockHeader(reader, &info) != 0)
    return Failed(fault, kExtractCorrupt);
  FileHandle file = mustBeNew ? FileCreateNew(target) : FileCreate(target);
  if (file == kNoFile) return Failed(fault, mustBeNew ? kExtractTargetThere : CreateFault());
  return WriteBlockInto(reader, info, file, target, buffer, bufferSize, progress, context, fault);
}

}  // namespace

int64_t ExtractBlockToFile(PackageReader* reader, const char* target, void* buffer,
                           uint32_t bufferSize, ExtractProgress progress, void* context,
                           ExtractFault* fault) {
  return Extract(reader, target, 0, buffer, bufferSize, progress, context, fault);
}

int64_t ExtractBlockToNewFile(PackageReader* reader, const char* target, void* buffer,
                              uint32_t bufferSize, ExtractProgress progress, void* context,
                              ExtractFault* fault) {
  return Extract(reader, target, 1, buffer, bufferSize, progress, context, fault);
}

uint8_t* LoadBlockToMemory(PackageReader* reader, int asText, uint32_t* length) {
  BlockInfo info;
  if (ReadBlockHeader(reader, &info) != 0) return 0;
  uint32_t size = info.uncompressedSize;
  // Keeps size + 1 within 0x7FFFFFFF, so the size also fits the signed count that ReadBlockData
  // returns.
  if (size > 0x7FFFFFFE) return 0;
  // An empty block still asks for at least one byte, as malloc(0) may return null and would look
  // like a fault. Size 0 takes 1 byte, or 2 as text.
  uint8_t* memory = static_cast<uint8_t*>(malloc(size + (asText ? 1 : 0) + (size == 0)));
  if (!memory) return 0;
  if (OpenBlockData(reader) != 0) {
    free(memory);
    return 0;
  }
  int32_t got = size > 0 ? ReadBlockData(reader, memory, size) : 0;
  // The close stands first in the condition so that it runs even after a short read. A single read
  // must deliver the whole block.
  if (CloseBlockData(reader) != 0 || got != static_cast<int32_t>(size)) {
    free(memory);
    return 0;
  }
  if (asText) memory[size] = 0;
  // Written only on success; after a null result the caller's length is unchanged.
  if (length) *length = size;
  return memory;
}

void FreeBlockMemory(void* memory) { free(memory); }

}  // namespace cg
