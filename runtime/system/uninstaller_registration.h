// The uninstaller of an installation: its entry in the control panel and
// its shortcut, both starting the runtime copy with "-U" and the uninstall
// information file, and that file itself, written into the install folder
// once everything that it lists has been done. Both work on Session().
#pragma once

namespace cg {

// With [Uninstall] CPLUninstallName or UninstallShortcutName: names the
// uninstall information file in the install folder (uninstallInfoPath,
// kTextSize bytes), records [General] UninstallType and makes the entry and
// the shortcut that the package asks for. Without either there is nothing
// to register and the path stays empty. 1, or 0 when something could not be
// made.
int RegisterUninstaller(char* uninstallInfoPath);

// Completes the record (the wizard stamp, [UninstallSilentTool] from
// [Uninstall] UninstallSilentToolPath and Arg with their folder words) and
// writes the file at the named path; nothing when no path was named, since
// nothing would ever start the uninstaller. 1, or 0 when the file could not
// be written or the record lost an entry.
int WriteUninstallInformation(const char* uninstallInfoPath);

}  // namespace cg
