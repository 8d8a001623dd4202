// Windows side of the build's file services, on the system's ANSI functions.
#include <stdio.h>
#include <windows.h>

#include "builder/build/build_files.h"
#include "builder/build/build_paths.h"

namespace cg {
namespace build {

namespace {

DWORD Attributes(const std::string& path) { return GetFileAttributesA(path.c_str()); }

}  // namespace

bool FileExists(const std::string& path) {
  DWORD a = Attributes(path);
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::string& path) {
  DWORD a = Attributes(path);
  // INVALID_FILE_ATTRIBUTES has every bit set, the folder bit too, so it must be ruled out first;
  // otherwise a missing path would pass as a folder.
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool ListFolder(const std::string& folder, std::vector<FolderEntry>* entries) {
  entries->clear();
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(JoinPath(folder, "*.*").c_str(), &data);
  // An empty drive root has no "." entry and gives ERROR_FILE_NOT_FOUND; that is an empty list,
  // not a failure. A folder that does not exist gives a different error and so false.
  if (find == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
  do {
    std::string name = data.cFileName;
    if (name == "." || name == "..") continue;
    FolderEntry entry;
    entry.name = name;
    entry.isFolder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // The high half is widened before the shift, so sizes from 4 GiB up survive: high 1 and low 0
    // give 4294967296.
    entry.size = entry.isFolder ? 0 : (uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    entries->push_back(entry);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return true;
}

bool FileSize(const std::string& path, uint64_t* size) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return false;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return false;
  *size = (uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  return true;
}

bool CreateFolderLevels(const std::string& folder) {
  // Levels start after the drive, or after the server and share names.
  size_t start = 0;
  if (IsNetworkPath(folder)) {
    // The search starts behind the two leading backslashes. For "\\srv\share\a\b" the server name
    // ends at 5 and the share name at 11, so the first folder created is "\\srv\share\a".
    size_t server = folder.find('\\', 2);
    start = server == std::string::npos ? folder.size() : folder.find('\\', server + 1);
    if (start == std::string::npos) start = folder.size();
  } else if (folder.size() >= 2 && folder[1] == ':') {
    start = 2;
  }
  // For "C:\a\b" the start is 2, so "C:\a" and then "C:\a\b" are created, and the drive itself is
  // never tried. Errors are ignored because existing levels fail too; the final check gives the
  // answer.
  for (size_t i = start + 1; i <= folder.size(); ++i) {
    if (i == folder.size() || folder[i] == '\\')
      CreateDirectoryA(folder.substr(0, i).c_str(), nullptr);
  }
  return FolderExists(folder);
}

bool RemoveFile(const std::string& path) {
  // A file that is already gone counts as removed. DeleteFileA itself refuses folders and
  // read-only files.
  if (Attributes(path) == INVALID_FILE_ATTRIBUTES) return true;
  return DeleteFileA(path.c_str()) != 0;
}

bool MoveFileTo(const std::string& from, const std::string& to) {
  // MoveFileA fails if the target exists, and it copies a file by itself when the target is on
  // another volume.
  return MoveFileA(from.c_str(), to.c_str()) != 0;
}

bool FindTempFolder(std::string* folder) {
  for (const char* name : {"TEMP", "TMP"}) {
    char value[MAX_PATH];
    DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
    // Zero means unset or empty. For a value that does not fit, the call returns the size it
    // needs, so a count as large as the buffer means there is no usable text in it.
    if (n == 0 || n >= sizeof value || IsBlank(value)) continue;
    if (CreateFolderLevels(TrimBlanks(value))) {
      *folder = TrimBlanks(value);
      return true;
    }
  }
  char windows[MAX_PATH];
  UINT n = GetWindowsDirectoryA(windows, sizeof windows);
  if (n == 0 || n >= sizeof windows) return false;
  *folder = windows;
  return true;
}

bool CreateTempFile(const std::string& folder, const char* prefix, std::string* path) {
  char name[MAX_PATH];
  // With 0 as the number, the system picks a free one and creates the empty file, which reserves
  // the name. It uses at most the first three characters of the prefix.
  if (!GetTempFileNameA(folder.c_str(), prefix, 0, name)) return false;
  *path = name;
  return true;
}

// Gives local time with the date in the high half and the time in the low half, the same packing
// as on Posix; 0 stands for a time that could not be had.
uint32_t LastWriteDosTime(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  FILETIME local;
  WORD date = 0, time = 0;
  if (!FileTimeToLocalFileTime(&data.ftLastWriteTime, &local)) return 0;
  if (!FileTimeToDosDateTime(&local, &date, &time)) return 0;
  return (uint32_t(date) << 16) | time;
}

bool FileVersion(const std::string& path, uint32_t* high, uint32_t* low) {
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  if (size == 0) return false;
  std::vector<char> data(size);
  if (!GetFileVersionInfoA(path.c_str(), 0, size, data.data())) return false;
  VS_FIXEDFILEINFO* info = nullptr;
  UINT length = 0;
  // The backslash asks for the fixed block at the root of the resource. info then points into
  // data, so its numbers are copied out before data goes away.
  if (!VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&info), &length) || !info ||
      length < sizeof *info)
    return false;
  *high = info->dwFileVersionMS;
  *low = info->dwFileVersionLS;
  return true;
}

DriveKind DriveKindOf(const std::string& root) {
  switch (GetDriveTypeA(root.c_str())) {
    case DRIVE_REMOVABLE:
      return DriveKind::kRemovable;
    case DRIVE_FIXED:
      return DriveKind::kFixed;
    case DRIVE_REMOTE:
      return DriveKind::kRemote;
    case DRIVE_CDROM:
      return DriveKind::kCdRom;
    // A root that does not exist ends here too, as do kinds without a value of their own, such as
    // RAM disks.
    default:
      return DriveKind::kUnknown;
  }
}

// The library is really loaded, so one that this process cannot load, for instance for another
// processor type, counts as not exporting the name.
bool ExportsName(const std::string& path, const char* name) {
  HCURSOR old = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  // Keeps the system from showing its own error boxes during the load. The old mode and cursor are
  // put back below whether or not the load worked.
  UINT mode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  HMODULE module = LoadLibraryA(path.c_str());
  bool found = module && GetProcAddress(module, name) != nullptr;
  if (module) FreeLibrary(module);
  SetErrorMode(mode);
  SetCursor(old);
  return found;
}

std::string ProgramFolder() {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  // A count equal to the buffer's size means the path was cut off, so no folder is given rather
  // than a wrong one.
  if (n == 0 || n >= sizeof path) return std::string();
  return FolderPart(path);
}

}  // namespace build
}  // namespace cg
