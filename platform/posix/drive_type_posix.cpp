// Drive kinds on posix, from the file system that holds a drive's folder.
#include "platform/drive_type.h"

#include <sys/stat.h>
#include <sys/vfs.h>

#include <string>

#include "platform/host_path.h"
#include "platform/path_rules.h"
#include "platform/posix/host_mapping.h"

namespace cg {

namespace {

// statfs magic numbers (linux/magic.h) of the kinds that are not fixed.
const unsigned long kNfs = 0x6969;
const unsigned long kSmb = 0x517B;
const unsigned long kCifs = 0xFF534D42;
const unsigned long kSmb2 = 0xFE534D42;
const unsigned long kAfs = 0x5346414F;
const unsigned long kCoda = 0x73757245;
const unsigned long kIso9660 = 0x9660;
const unsigned long kUdf = 0x15013346;

}  // namespace

// Picks a drive letter, finds the host folder that stands for it and judges the kind by that
// folder's file system. Network paths are answered first, since they carry no letter to look up.
DriveKind DriveType(const char* path) {
  if (path == nullptr) return kDriveUnknown;
  if (IsNetworkPath(path)) return kDriveRemote;
  char letter = 0;
  if (HasDriveLetter(path)) {
    letter = path[0];
  } else {
    // A path without a letter belongs to the drive of the working folder.
    char cwd[kPathSize];
    if (!WindowsPathFromHost(".", cwd, sizeof cwd)) return kDriveUnknown;
    letter = cwd[0];
  }
  std::string folder;
  struct stat info;
  if (!posix::DriveFolder(letter, &folder) || stat(folder.c_str(), &info) != 0 ||
      !S_ISDIR(info.st_mode)) {
    return kDriveNoRoot;
  }
  struct statfs system;
  if (statfs(folder.c_str(), &system) != 0) return kDriveUnknown;
  // Keeps the low 32 bits, because a signed 32-bit f_type would sign-extend 0xFF534D42 and never
  // match kCifs.
  unsigned long type = (unsigned long)system.f_type & 0xFFFFFFFFul;
  if (type == kNfs || type == kSmb || type == kCifs || type == kSmb2 || type == kAfs ||
      type == kCoda) {
    return kDriveRemote;
  }
  if (type == kIso9660 || type == kUdf) return kDriveCdRom;
  // Any file system not listed above counts as fixed, removable disks included.
  return kDriveFixed;
}

}  // namespace cg
