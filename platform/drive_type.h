// What kind of drive holds a path.
#pragma once

namespace cg {

// The same numbers as the system's DRIVE_* values.
enum DriveKind {
  kDriveUnknown = 0,
  kDriveNoRoot = 1,  // no such drive
  kDriveRemovable = 2,
  kDriveFixed = 3,
  kDriveRemote = 4,
  kDriveCdRom = 5,
  kDriveRamDisk = 6,
};

// The kind of the drive of path ("C:\\x", "C:", "\\\\server\\share\\x").
// On posix the drive letter is mapped to its host folder: a network file
// system is remote, an ISO 9660 or UDF one a CD-ROM, any other existing
// folder fixed, and a drive without a host folder has no root.
DriveKind DriveType(const char* path);

}  // namespace cg
