// The numbered item records of the install information file, made on this
// machine one after the other: those of [Shortcut], [Registry] and [Ini],
// n = 1, 2, ... while the key exists.
#pragma once

#include "runtime/rules/folder_expansion.h"
#include "runtime/system/change_log.h"

namespace cg {

enum class ItemList { kShortcut, kRegistry, kIni };

// Installs every record of the list; a failed one does not stop the rest.
// A record with a field longer than a value can be is refused rather than
// installed cut (a cut key or path names something else). 1 when every
// record was installed, 0 when any failed.
int InstallItemList(ItemList list, const char* installInfo, const FolderValues& values,
                    const ChangeLog& log);

}  // namespace cg
