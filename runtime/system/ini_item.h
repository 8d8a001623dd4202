// One INI item of the install information file written on this machine,
// with what the uninstaller needs noted in the change log.
#pragma once

#include "runtime/rules/folder_expansion.h"
#include "runtime/rules/install_records.h"
#include "runtime/system/change_log.h"

namespace cg {

// Expands the folder words of the file name and the value, makes the file's
// missing folders (each noted as a folder entry), notes a file that did not
// exist before as an INI file entry, and writes the value unless the item
// keeps an existing one that is not blank. A blank file name is WIN.INI. The
// key is noted as an INI key entry unless kept at uninstall. 1 on success;
// 0 when the value did not reach the file.
int InstallIniItem(const IniRecord& item, const FolderValues& values, const ChangeLog& log);

}  // namespace cg
