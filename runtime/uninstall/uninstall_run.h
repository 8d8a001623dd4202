// What one uninstallation shares between its start, its page, its worker and
// the delete dialog, and the removal services that the uninstall worker and
// the rollback of an aborted installation both use.
#pragma once

#include <stdint.h>
#include <stdio.h>
#include <windows.h>

#include "platform/file_io.h"
#include "runtime/rules/source_file_list.h"
#include "runtime/rules/uninstall_records.h"
#include "runtime/start/private_folder.h"

namespace cg {

// Reads the entries of an uninstall record: a profile file and its source
// file list.
struct RecordCursor {
  const char* recordPath;
  FileHandle sourceList;  // read forward from where it stands
  UninstallCounts counts;
};

// Reads every count key of the record into the cursor.
void ReadRecordCounts(RecordCursor* cursor);
// The next entry of a list into out (UninstallEntrySize(list) bytes): the
// lists backwards, the last made first; 0 when the list is exhausted.
int NextUninstallEntry(RecordCursor* cursor, UninstallList list, char* out);
// The next source file list record, while the count lasts; 0 at the end.
int NextSourceFile(RecordCursor* cursor, SourceFileEntry* entry);

struct UninstallRun {
  char title[kTextSize];  // the product title of the information file
  char windowsFolder[kTextSize];
  char tempFolder[kTextSize];
  char wininit[kTextSize];  // WININIT.INI of the Windows folder (9x family)
  char recordPath[kTextSize];
  char sourceListPath[kTextSize];
  char handledPath[kTextSize];
  char sparePath[kTextSize];  // where the information file waits meanwhile
  PrivateFolder folder;       // holds the four files above
  HANDLE spare;               // the hold on the information file while it waits
  RecordCursor cursor;
  FileHandle handled;  // the handled-files list, one of the folder's holds
  int uninstallType;   // 0 ask, 1 delete, 2 leave files not made here
  int ntFamily;
  volatile int aborted;
  int sharedAnswer;  // answers-for-all of the delete dialog: 0 ask, 1, -1
  int notMadeAnswer;
  volatile int restartNeeded;  // something is left for the next restart
  int rebootRequested;
  HWND page;
};

// The one uninstallation of this process.
extern UninstallRun uninstallRun;

// Adds path to the handled-files list; 1 when it was not there yet (the
// caller deals with the file now), 0 when it was.
int AddHandledFile(const char* path);

// 1 when path is gone: a file that does not exist counts as deleted, a
// read-only one is deleted too. On failure its attributes are put back.
int DeleteFileChecked(const char* path);
// 1 when the folder is gone or is no folder to remove (blank, relative, not
// an existing folder). The current folder moves to the Windows folder first,
// so that this process does not hold the folder.
int RemoveFolderChecked(const char* path);
// Leaves path to be deleted at the next restart: the system's pending
// deletes on the NT family, a NUL line of WININIT.INI on Windows 9x. Sets the
// restart-needed flag when the request stands.
void DeleteAtRestart(const char* path);

// A help file leaves the help system's index files beside it: path with
// ".GID" and ".FTS" instead of ".HLP" are deleted too (at the restart when
// they cannot be now, unless handled already).
void DeleteHelpSideFiles(const char* path);

}  // namespace cg
