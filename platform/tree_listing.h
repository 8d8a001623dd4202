// Listing a source tree for a build: each entry with what the builder must
// know before it packages anything (what kind of thing it is, whether it can
// be read, whether its name has a code page 949 form, and which folder it is,
// so that a folder met again on its own path is seen). Full dialect: the
// builder's scan uses it, the runtime does not.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/time_rules.h"

namespace cg {

enum class TreeEntryKind {
  kFile,
  kFolder,
  kSpecial,  // a FIFO, socket or device: nothing to package
  kBroken,   // a link that leads nowhere, or round in a circle
};

struct TreeEntry {
  // Code page 949; when the host name has no such form, the name with '?'
  // for each character that has none (for messages only).
  std::string name;
  bool hasCodePageForm = true;
  TreeEntryKind kind = TreeEntryKind::kFile;
  // Readable by this process (for a folder: listable).
  bool readable = true;
  uint64_t size = 0;
  FileTime lastWriteTime = 0;  // UTC
  // Where the entry is opened without mapping its path again (the host path
  // on posix, the Windows path on Windows).
  std::string openPath;
};

// An open folder of a tree: its entries and its identity.
struct TreeFolder {
  std::string windowsPath;
  std::string openPath;
  // Device and file number; equal for two paths of the same folder.
  uint64_t device = 0, index = 0;
  std::vector<TreeEntry> entries;
};

// Lists a folder given by its Windows path (mapping it once). The entries
// come in the order of folder_list.h (sorted like NTFS on posix). False when
// the folder cannot be listed.
bool ListTreeFolder(const std::string& windowsPath, TreeFolder* folder);
// Lists a subfolder of a listed folder through the entry's open path.
bool ListTreeSubfolder(const TreeFolder& parent, const TreeEntry& entry, TreeFolder* folder);

// The entry of one path (a file named in a setting); false when there is
// nothing there.
bool FindTreeEntry(const std::string& windowsPath, TreeEntry* entry);

// Opens a listed file for reading (one open, no path mapping).
FileHandle OpenTreeFile(const TreeEntry& entry);

}  // namespace cg
