// Whether files and folders exist, asked without critical-error boxes (an
// empty floppy or CD drive must not stop the run with a system dialog).
#pragma once

namespace cg {

// Attributes readable and not a folder.
int FileExists(const char* path);
int FolderExists(const char* path);

}  // namespace cg
