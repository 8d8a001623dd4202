// The places of the system that the runtime writes and reads back: keys
// under HKEY_LOCAL_MACHINE with their values, and the rename file of the
// Windows 9x family in the Windows folder. The install run, the uninstaller
// and the clean-up after a restart all name them from here.
#pragma once

namespace cg {

// The control panel's entry of an installation: the title's key below this
// one, with its name and its command.
inline constexpr char kUninstallKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
inline constexpr char kDisplayNameValue[] = "DisplayName";
inline constexpr char kUninstallStringValue[] = "UninstallString";
// The uninstaller's restart bookkeeping in the title's key: how many folders
// wait for the restart, each a value "1", "2", ... of its own.
inline constexpr char kUninstallFolderCountValue[] = "UninstallFolderCount";

// What runs once at the next start of Windows, a value named by the title.
inline constexpr char kRunOnceKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce";

// How many installations share a file, a value named by the file's path.
inline constexpr char kSharedDllsKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

// Windows 9x moves and deletes files at the restart as its [Rename] section
// says, and keeps the file under the second name afterwards.
inline constexpr char kWininitFile[] = "WININIT.INI";
inline constexpr char kWininitBackup[] = "WININIT.BAK";

}  // namespace cg
