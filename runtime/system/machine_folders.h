// The folders of this machine that the folder reserved words stand for: the
// Windows and system folders, Program Files and Common Files, the shell's
// folders and today's date. The temp, working, install and package folders
// belong to the run and are set by its start and the folder page.
#pragma once

#include "runtime/rules/folder_expansion.h"

namespace cg {

// Fills winDrive, winDir, winSysDir, programFiles, commonFiles, installDate
// and the six shell folders of values; creates Program Files and Common
// Files (one level) and the shell folders (every level) when they are
// missing. A shell folder that neither the shell nor the user's "Shell
// Folders" key names stays empty.
void FillMachineFolders(FolderValues* values);

}  // namespace cg
