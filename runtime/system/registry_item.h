// One registry item of the install information file written on this
// machine, with what the uninstaller needs noted in the change log.
#pragma once

#include "runtime/rules/folder_expansion.h"
#include "runtime/rules/install_records.h"
#include "runtime/system/change_log.h"

namespace cg {

// Creates the item's key (noting the first level that did not exist as a
// registry subkey entry, unless kept at uninstall) and writes its string,
// DWORD or binary value, leaving an existing value alone when the item keeps
// existing ones. A value item is noted as a registry value entry (unless kept
// at uninstall) also when it was not written. 1 on success; 0 when the root
// code is unknown, the key cannot be created, the value text is no DWORD or
// binary text, or the write fails.
int InstallRegistryItem(const RegistryRecord& item, const FolderValues& values,
                        const ChangeLog& log);

}  // namespace cg
