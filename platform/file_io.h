// Lean file access shared by every program, the 65,536-byte runtime included.
// Paths are Windows paths in code page 949 on both systems; the posix side maps
// drive letters to host folders (platform/host_path.h).
#pragma once

#include <stdint.h>

namespace cg {

// An open file. kNoFile marks a failed open.
typedef intptr_t FileHandle;
const FileHandle kNoFile = -1;

// Opens an existing file for reading; others may read and write it.
FileHandle FileOpenRead(const char* path);
// Opens an existing file for reading and writing without truncating it,
// positioned at offset 0; others may read it. Fails when it does not exist.
FileHandle FileOpenWrite(const char* path);
// Opens a file for reading and writing, creating it when missing but keeping
// its contents when present (positioned at offset 0); others may read it.
FileHandle FileOpenAlways(const char* path);
// Creates a file for reading and writing, replacing an existing one (length
// 0); others may read it.
FileHandle FileCreate(const char* path);
// Creates a file for reading and writing that must not exist yet; fails
// when anything of that name is there. Others may read it.
FileHandle FileCreateNew(const char* path);

// Reads up to count bytes; the number read (0 at the end), or -1 on failure.
int32_t FileRead(FileHandle file, void* buffer, uint32_t count);
// Writes count bytes; 0 when all were written, -1 otherwise.
int FileWrite(FileHandle file, const void* buffer, uint32_t count);
// Moves to an absolute offset; 0 or -1.
int FileSeek(FileHandle file, uint32_t offset);
// Moves to the end; the new offset, or 0xFFFFFFFF on failure.
uint32_t FileSeekEnd(FileHandle file);
// The current offset, or 0xFFFFFFFF on failure.
uint32_t FileTell(FileHandle file);
// The length in bytes, or 0xFFFFFFFF on failure (also for 4 GB and more).
uint32_t FileLength(FileHandle file);
void FileClose(FileHandle file);

}  // namespace cg
