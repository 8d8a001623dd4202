// The platform's file services in the form the build uses them: strings in
// and out, sizes of 64 bits so that files of 4 GB and more are seen as such.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

namespace cg {
namespace build {

struct FolderEntry {
  std::string name;
  bool isFolder = false;
  uint64_t size = 0;
};

bool FileExists(const std::string& path);
// A path typed relative to the source folder: the source folder (the General
// page's field, rule N) joined with it when such a file exists there;
// otherwise, and for blank and absolute paths, the path as typed.
std::string ResolveInSourceFolder(const std::string& path, const std::string& sourceFolder);
bool FolderExists(const std::string& path);
// The entries of a folder without "." and "..": in the file system's order
// on Windows, sorted like NTFS (upper-cased bytes) on posix so that builds
// are reproducible. False when the folder cannot be listed.
bool ListFolder(const std::string& folder, std::vector<FolderEntry>* entries);
// Size of a file, or false when it cannot be found.
bool FileSize(const std::string& path, uint64_t* size);
// Creates every missing level of a folder; true when it exists afterwards.
bool CreateFolderLevels(const std::string& folder);
// True when no file of that name is left.
bool RemoveFile(const std::string& path);
// True when nothing is there, or a file that a new one may replace (not a
// folder, not read-only).
bool CanReplace(const std::string& path);
bool MoveFileTo(const std::string& from, const std::string& to);
// Moves a file onto another name, replacing a file there.
bool ReplaceFileWith(const std::string& from, const std::string& to);
// TEMP, then TMP, then the Windows folder; created when missing.
bool FindTempFolder(std::string* folder);
// Creates a new empty file prefix + hex digits + ".tmp" in folder.
bool CreateTempFile(const std::string& folder, const char* prefix, std::string* path);
// Last-write time in local time as DOS date (high) and time (low); 0 when
// it cannot be read.
uint32_t LastWriteDosTime(const std::string& path);
// The file version of the version resource; false when there is none.
bool FileVersion(const std::string& path, uint32_t* high, uint32_t* low);
// Whether a library exports a function of that name.
bool ExportsName(const std::string& path, const char* name);
// Folder of the running program, Windows form.
std::string ProgramFolder();

}  // namespace build
}  // namespace cg
