// The one folder that holds every temporary file of an install or uninstall
// run. A name in the temp folder can be foreseen and taken first by anybody
// who may write there: a file planted at it would be read as ours, a link
// would make us write or delete what it points at. So the run makes a
// folder of a fresh name, makes each of its files there as new, and holds
// the folder and every file open until the end, sharing neither deleting nor
// renaming: nothing can be put in their place while the run uses them.
#pragma once

#include <stdio.h>
#include <windows.h>

#include "settings/record_limits.h"

namespace cg {

// The private folder's name in the temp folder starts so ("_cg1A2B.tmp").
inline constexpr char kPrivateFolderPrefix[] = "_cg";

// The files and folders a run keeps in its private folder.
inline constexpr char kInstallInfoName[] = "install.ini";     // the install information
inline constexpr char kUninstallRecordName[] = "record.ini";  // the uninstall record
inline constexpr char kSourceListName[] = "files.lst";        // the source file list
inline constexpr char kEndInstallInfoName[] = "finish.ini";   // the end-install information
inline constexpr char kWorkFolderName[] = "work";             // {UserTempDir}
inline constexpr char kHandledListName[] = "handled.lst";     // files the uninstaller dealt with
inline constexpr char kWaitingInfoName[] = "uninstall.inf";  // the uninstall information, meanwhile

const int kMaxPrivateEntries = 8;

struct PrivateFolder {
  char path[kTextSize];  // empty when there is none
  HANDLE held[kMaxPrivateEntries];
  int heldCount;
};

// Makes a new folder of a fresh name in tempFolder and holds it; 1, or 0
// with nothing made.
int CreatePrivateFolder(const char* tempFolder, PrivateFolder* folder);

// Makes name in the folder as a new, empty file, opened with access and
// share (never sharing deletion) and held; its path goes to path. The held
// handle, or INVALID_HANDLE_VALUE when the name is taken or cannot be made.
HANDLE CreatePrivateFile(PrivateFolder* folder, const char* name, DWORD access, DWORD share,
                         char* path);
// The same for a subfolder.
int CreatePrivateSubfolder(PrivateFolder* folder, const char* name, char* path);
// Holds the file at path, which this run has just moved there: the held
// handle when it is a plain file with no second name (no link of any kind),
// INVALID_HANDLE_VALUE otherwise.
HANDLE HoldPrivateFile(PrivateFolder* folder, const char* path);
// Lets go of one hold (to move the file away again).
void ReleasePrivateFile(PrivateFolder* folder, HANDLE file);

// Whether path names something inside the folder.
int IsInPrivateFolder(const PrivateFolder* folder, const char* path);

// Lets go of every hold and removes the folder with all it holds (a link
// found inside is removed as a link); safe to call twice.
void RemovePrivateFolder(PrivateFolder* folder);

}  // namespace cg
