/*
 * Adapts the platform's C-style file calls to strings, 64-bit sizes and bool results. Nothing is
 * kept between calls, so an answer holds only for the moment it was given, and a file tested by
 * one function may have changed before the next acts on it.
 */
#include "builder/engine/build_files.h"

#include "platform/file_system.h"
#include "platform/file_time.h"
#include "platform/file_version.h"
#include "platform/folder_list.h"
#include "platform/path_rules.h"
#include "platform/path_rules_std.h"
#include "platform/temp_files.h"
#include "settings/record_limits.h"

namespace cg {
namespace build {

// The cg:: prefix is needed: without it the name would find this very function, which would call
// itself without end. The same holds for the other wrappers that share a platform name.
bool FileExists(const std::string& path) { return cg::FileExists(path.c_str()) != 0; }

std::string ResolveInSourceFolder(const std::string& path, const std::string& sourceFolder) {
  if (IsBlank(path) || IsAbsolutePath(path)) return path;
  std::string candidate = JoinPath(sourceFolder, path);
  return FileExists(candidate) ? candidate : path;
}

bool FolderExists(const std::string& path) { return cg::FolderExists(path.c_str()) != 0; }

bool ListFolder(const std::string& folder, std::vector<FolderEntry>* entries) {
  // Cleared before the folder is opened, so a failed listing leaves no entries of an earlier one.
  entries->clear();
  FolderListing listing = FolderListOpen(folder.c_str());
  if (listing == kNoListing) return false;
  cg::FolderEntry entry;
  while (FolderListNext(listing, &entry)) {
    FolderEntry item;
    item.name = entry.name;
    item.isFolder = entry.isFolder != 0;
    // Widened before the shift so the high half is not lost: high 1 and low 5 give 4294967301.
    item.size = item.isFolder ? 0 : (uint64_t(entry.sizeHigh) << 32) | entry.sizeLow;
    entries->push_back(item);
  }
  FolderListClose(listing);
  return true;
}

bool FileSize(const std::string& path, uint64_t* size) {
  cg::FolderEntry entry;
  // A folder counts as not found, and size stays untouched on failure.
  if (!FindEntry(path.c_str(), &entry) || entry.isFolder) return false;
  *size = (uint64_t(entry.sizeHigh) << 32) | entry.sizeLow;
  return true;
}

bool CreateFolderLevels(const std::string& folder) {
  return CreateFolders(folder.c_str(), nullptr, nullptr) != 0;
}

bool RemoveFile(const std::string& path) {
  // With no file there the work is already done, unless a folder holds the name.
  if (!cg::FileExists(path.c_str())) return !cg::FolderExists(path.c_str());
  // A read-only file stays, as the system's delete leaves it on Windows.
  cg::FolderEntry entry;
  if (FindEntry(path.c_str(), &entry) && (entry.attributes & kAttributeReadOnly)) return false;
  return FileDelete(path.c_str()) != 0;
}

bool CanReplace(const std::string& path) {
  cg::FolderEntry entry;
  // A failed lookup is taken to mean that the name is free.
  if (!FindEntry(path.c_str(), &entry)) return true;
  return !entry.isFolder && !(entry.attributes & kAttributeReadOnly);
}

bool MoveFileTo(const std::string& from, const std::string& to) {
  return FileMove(from.c_str(), to.c_str(), 0) != 0;
}

bool ReplaceFileWith(const std::string& from, const std::string& to) {
  // The last argument alone differs from MoveFileTo: 1 lets an existing target be replaced, 0 does
  // not.
  return FileMove(from.c_str(), to.c_str(), 1) != 0;
}

bool FindTempFolder(std::string* folder) {
  char path[kTextSize];
  if (!TempFolder(path, sizeof path)) return false;
  *folder = path;
  return true;
}

bool CreateTempFile(const std::string& folder, const char* prefix, std::string* path) {
  char name[kTextSize];
  if (!TempFileName(folder.c_str(), prefix, name, sizeof name)) return false;
  *path = name;
  return true;
}

uint32_t LastWriteDosTime(const std::string& path) {
  FileTime time;
  uint32_t dos = 0;
  // The conversion runs only after the time was read, so an unset time is never used.
  if (!FileLastWriteTime(path.c_str(), &time) || !DosTimeFromFileTime(time, &dos)) return 0;
  return dos;
}

bool FileVersion(const std::string& path, uint32_t* high, uint32_t* low) {
  return cg::FileVersion(path.c_str(), high, low) != 0;
}

bool ExportsName(const std::string& path, const char* name) {
  return FileExportsName(path.c_str(), name) != 0;
}

}  // namespace build
}  // namespace cg
