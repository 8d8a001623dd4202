// Where a Windows path lives on this machine. On Windows the path is used as
// it is; on posix a drive letter is mapped to a host folder at the moment of
// the system call: from the Wine prefix's dosdevices links when one exists
// ($WINEPREFIX, else ~/.wine), else Z: is the root folder.
#pragma once

namespace cg {

// Host form of a Windows path into out (size bytes, always terminated).
// Returns 1, or 0 when the path cannot be mapped or does not fit. On posix
// "." and ".." are resolved first and never climb above a drive's root, and
// a drive-relative path ("C:name") is taken from the drive's root.
int HostPathFromWindows(const char* windowsPath, char* out, unsigned size);
// Windows form of a host path (absolute or relative to the working folder).
int WindowsPathFromHost(const char* hostPath, char* out, unsigned size);

}  // namespace cg
