// The drive mapping behind platform/host_path.h, in the full dialect for the
// rest of the posix implementation (host paths may be longer than 259 bytes).
#pragma once

#include <string>

namespace cg {
namespace posix {

// Host form of a Windows path (code page 949) as a UTF-8 host path. False for
// network paths, unknown drives and texts that are not code page 949.
bool MapToHost(const std::string& windowsPath, std::string* hostPath);
// Forgets the folders mapped so far (after a folder was deleted, so that a
// folder made again under another case is looked up anew).
void ForgetMappedFolders();
// The host folder behind a drive letter; false when the letter has none.
bool DriveFolder(char letter, std::string* hostFolder);
// Windows form (code page 949) of a host path, absolute or relative to the
// working folder.
bool MapToWindows(const std::string& hostPath, std::string* windowsPath);

}  // namespace posix
}  // namespace cg
