/*
 * Builds the uninstall information file in two steps that can also be run apart: choosing a free
 * name, then writing the file under it. Writing creates the file with its head, after which a
 * volume writer opened on the same path adds the blocks behind that head. The record and the
 * source file list are copied from their files on disk, so the record is flushed before the
 * copying starts. Once the head stands, a later failure deletes the file again.
 */
#include <stdio.h>
#include <windows.h>

#include "runtime/uninstall/uninstall_file.h"
#include "container/block_names.h"
#include "container/format.h"
#include "container/volume_writer.h"
#include "runtime/rules/uninstall_head.h"

namespace cg {
namespace {

// Creates the file at path with the head in it; a file already there is
// never replaced (it may be another installation's uninstall information).
int CreateHeadFile(const char* path, const unsigned char* head) {
  HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, NULL);
  if (file == INVALID_HANDLE_VALUE) return -1;
  DWORD written = 0;
  BOOL ok = WriteFile(file, head, kUninstallHeadSize, &written, NULL);
  CloseHandle(file);
  // A short write, as on a full disk, counts as a failure too, and the partial file is removed
  // here because the caller does not do it.
  if (ok && written == kUninstallHeadSize) return 0;
  DeleteFileA(path);
  return -1;
}

int BeginUninstallBlock(VolumeWriter* writer, const char* name) {
  return BeginBlock(writer, name, 0, kNoVersion, kNoVersion);
}

// Copies in pieces of up to 4096 bytes: with full reads, a 10000-byte file goes as 4096, 4096 and
// 1808, and the next read returns 0 and ends the loop. A read error leaves the block unfinished
// and returns -1, so the caller must give up the whole file.
int CopyFileBlock(VolumeWriter* writer, const char* name, const char* path) {
  FileHandle file = FileOpenRead(path);
  if (file == kNoFile) return -1;
  int result = BeginUninstallBlock(writer, name);
  unsigned char buffer[4096];
  while (result == 0) {
    int32_t count = FileRead(file, buffer, sizeof buffer);
    if (count <= 0) {
      if (count < 0) result = -1;
      break;
    }
    result = WriteBlockData(writer, buffer, static_cast<uint32_t>(count));
  }
  FileClose(file);
  return result == 0 ? EndBlock(writer) : -1;
}

int WriteBlocks(VolumeWriter* writer, UninstallRecord* record, WizardBitmapBytes bitmap) {
  // Writes the pending source file count and the cached profile changes to disk, which the copies
  // below read. The result is not used, since a record with gaps is still worth storing.
  FlushUninstallRecord(record);
  if (CopyFileBlock(writer, kBlockUninstallRecord, record->recordPath) != 0) return -1;
  if (CopyFileBlock(writer, kBlockSourceFileList, record->sourceListPath) != 0) return -1;
  if (!bitmap.bytes) return 0;
  if (BeginUninstallBlock(writer, kBlockWizardBitmap) != 0) return -1;
  if (WriteBlockData(writer, bitmap.bytes, bitmap.size) != 0) return -1;
  return EndBlock(writer);
}

}  // namespace

// The name adds at most 12 characters to the folder: a separator, "CGU", four hex digits and
// ".inf". Both "C:\App" and "C:\App\" give "C:\App\CGU0001.inf" as the first try.
int NameUninstallFile(const char* installFolder, char* outPath) {
  unsigned length = TextBytes(installFolder);
  const char* separator = (length && installFolder[length - 1] == '\\') ? "" : "\\";
  outPath[0] = 0;
  // wsprintf writes at most 1024 bytes: check the room first.
  if (length + 13 >= kTextSize) return -1;
  for (unsigned number = 1; number <= 0xFFFF; ++number) {
    wsprintfA(outPath, "%s%sCGU%04X.inf", installFolder, separator, number);
    // Made and removed at once: the name is free and the folder writable.
    HANDLE file =
        CreateFileA(outPath, GENERIC_WRITE, 0, NULL, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file != INVALID_HANDLE_VALUE) {
      CloseHandle(file);
      DeleteFileA(outPath);
      return 0;
    }
    // Only a taken name is a reason to try the next number. Another error, such as a missing
    // folder, would come back for the remaining numbers too.
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  outPath[0] = 0;
  return -1;
}

int WriteUninstallFileAt(const char* path, const char* title, int english, UninstallRecord* record,
                         WizardBitmapBytes bitmap) {
  unsigned char head[kUninstallHeadSize];
  EncodeUninstallHead(title, english, head);
  // Returns without deleting anything: the name may meanwhile belong to another file, and
  // CreateHeadFile has already removed a partial one of its own.
  if (CreateHeadFile(path, head) != 0) return -1;
  VolumeWriter* writer =
      CreateVolumeWriter(path, kUninstallHeadSize, kSingleVolume, StoredDeflateSink());
  int result = writer ? WriteBlocks(writer, record, bitmap) : -1;
  // Finishing also closes the file, which must happen before it is deleted.
  if (writer && FinishVolumeWriter(writer) != 0) result = -1;
  if (result == 0 && SetFileAttributesA(path, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN))
    return 0;
  // DeleteFileA refuses a read-only file, so the attributes are cleared first.
  SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
  DeleteFileA(path);
  return -1;
}

int WriteUninstallFile(const char* installFolder, const char* title, int english,
                       UninstallRecord* record, WizardBitmapBytes bitmap, char* outPath) {
  if (NameUninstallFile(installFolder, outPath) == 0 &&
      WriteUninstallFileAt(outPath, title, english, record, bitmap) == 0)
    return 0;
  outPath[0] = 0;
  return -1;
}

}  // namespace cg
