// Replacing and deleting files at the next restart, for files in use. The
// NT family takes the request from MoveFileEx (the system keeps it in
// Session Manager PendingFileRenameOperations); Windows 9x reads the
// [Rename] section of WININIT.INI in the Windows folder before it starts.
#pragma once

namespace cg {

// 1 on the NT family, 0 on Windows 9x.
int IsNtFamily();

// The administrator test of the NT family: whether the service control
// manager opens with read, write and execute access.
int HasAdministratorRights();

// Asks the system to move temporary onto destination at the next restart,
// replacing it. 1 when the request was accepted.
int ReplaceAtRestartNt(const char* temporary, const char* destination);
// Asks the system to delete path at the next restart. 1 when accepted.
int DeleteAtRestartNt(const char* path);

// Windows 9x: [Rename] "short destination=short temporary" in the WININIT.INI
// at wininit. Both files must exist (their short names are taken); 1 when
// the line was written.
int ReplaceAtRestartWininit(const char* wininit, const char* temporary, const char* destination);
// Windows 9x: [Rename] "NUL=short path", one line per file, beside any
// other NUL lines already there. 1 when the line stands in the file.
int DeleteAtRestartWininit(const char* wininit, const char* path);

}  // namespace cg
