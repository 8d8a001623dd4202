// Listing a folder, as the builder's scan and the runtime need it.
#pragma once

#include <stdint.h>

#include "platform/path_rules.h"
#include "platform/time_rules.h"

namespace cg {

// The attribute bits, the same values as the system's FILE_ATTRIBUTE_*.
const uint32_t kAttributeReadOnly = 0x01;
const uint32_t kAttributeHidden = 0x02;
const uint32_t kAttributeSystem = 0x04;
const uint32_t kAttributeFolder = 0x10;
const uint32_t kAttributeArchive = 0x20;
// A link to a folder elsewhere (a junction; on posix a symbolic link).
const uint32_t kAttributeReparsePoint = 0x400;

struct FolderEntry {
  char name[kPathSize];  // the entry's own name, code page 949
  uint32_t attributes;
  uint32_t sizeLow;
  uint32_t sizeHigh;
  FileTime lastWriteTime;  // UTC
  int isFolder;
};

// An open listing; kNoListing when the folder cannot be listed.
typedef intptr_t FolderListing;
const FolderListing kNoListing = 0;

// Lists every entry of a folder (hidden and system ones included) except
// "." and "..". On Windows the order is the file system's own; on posix
// the entries come sorted like NTFS sorts them (CompareNoCase), so native
// builds are reproducible. An empty folder gives a listing without entries.
FolderListing FolderListOpen(const char* folder);
// 1 and the next entry, or 0 at the end.
int FolderListNext(FolderListing listing, FolderEntry* entry);
void FolderListClose(FolderListing listing);

// The entry for one path found by a search on that exact path (a folder
// counts too); 1 or 0.
int FindEntry(const char* path, FolderEntry* entry);

}  // namespace cg
