// Drive kinds on Windows come from the system.
#include <stdio.h>
#include <windows.h>

#include "platform/drive_type.h"
#include "platform/path_rules.h"

namespace cg {

DriveKind DriveType(const char* path) {
  if (path == 0) return kDriveUnknown;
  char root[kPathSize];
  if (!DrivePart(path, root, sizeof root)) return kDriveUnknown;
  // An empty drive part is a relative path: the current drive.
  if (root[0] != 0 && !AddBackslash(root, sizeof root)) return kDriveUnknown;
  UINT type = GetDriveTypeA(root[0] != 0 ? root : 0);
  return type <= kDriveRamDisk ? (DriveKind)type : kDriveUnknown;
}

}  // namespace cg
