// One shortcut of the install information file made on this machine, with
// what the uninstaller needs noted in the change log.
#pragma once

#include "runtime/rules/folder_expansion.h"
#include "runtime/rules/install_records.h"
#include "runtime/system/change_log.h"

namespace cg {

// Notes every level of the location below its first word as a shell folder
// entry (the sink keeps each path once, case ignored, across shortcuts),
// makes the location's missing folders, saves the link "<location>\<name>.LNK"
// with the target, arguments, working folder and icon (index 0) expanded and
// notes the file the shell wrote as a shortcut entry. 1 when the link was
// saved; 0 when the name is blank, the path does not fit or the shell failed.
int InstallShortcutItem(const ShortcutRecord& item, const FolderValues& values,
                        const ChangeLog& log);

// The uninstall shortcut of [Uninstall] UninstallShortcutName ("location,
// name"): its location handled as above, the link starting the runtime copy
// with "-U" and the uninstall information path, with the runtime's uninstall
// icon. 1 when saved; 0 when the text has no comma, the name is blank, a
// path does not fit or the shell failed.
int InstallUninstallShortcut(const char* shortcutName, const char* runtimeCopy,
                             const char* uninstallInfoPath, const FolderValues& values,
                             const ChangeLog& log);

}  // namespace cg
