// The uninstall record being built during an installation: a profile file in
// the temp folder that collects the entries of every list under its section
// (numbered keys in the order of installation, the count key beside them),
// and the source file list beside it. Both become blocks of the uninstall
// information file at the end.
#pragma once

#include "platform/file_io.h"
#include "platform/text_rules.h"
#include "runtime/rules/uninstall_records.h"
#include "runtime/system/change_log.h"
#include "settings/record_limits.h"

namespace cg {

struct UninstallRecord {
  char recordPath[kTextSize];      // the profile file
  char sourceListPath[kTextSize];  // the source file list records
  FileHandle sourceList;
  UninstallCounts counts;
  // An entry could not be written. The file is still written with the rest,
  // which the uninstaller can undo; the caller reports the gap.
  int failed;
  // Source files were counted that the count key does not show yet.
  int sourceCountPending;
};

// Creates both files with "_cg" names in tempFolder; 0, or -1 with nothing
// left behind.
int OpenUninstallRecord(UninstallRecord* record, const char* tempFolder);

// Builds the record on files the run has already made (the install start's
// temporary names, the source file list open for reading and writing); the
// run removes them, so the record is not closed.
void AttachUninstallRecord(UninstallRecord* record, const char* recordPath,
                           const char* sourceListPath, FileHandle sourceList);

// Writes entry under the next number of the list and updates its count key.
// 0, or -1 (the count then stays, so the uninstaller never reads a key that
// is missing). A shell folder already listed (case ignored) is not added
// again. Source files go through AddSourceFile instead.
int AddUninstallEntry(UninstallRecord* record, UninstallList list, const char* entry);

// The change log sink that feeds the record.
ChangeLog UninstallRecordLog(UninstallRecord* record);

// Appends a record of a written file to the source file list and counts it.
// -1 when the path cannot be stored whole (it is then left out: the
// uninstaller would otherwise delete a file of another name) or the write
// fails.
int AddSourceFile(UninstallRecord* record, const char* path, int replacedExisting);
// The same, but the count key is left to the next AddSourceFile or
// FlushUninstallRecord: the system rewrites the whole profile file for each
// key written, which would cost more than a small file's data for each file
// of an installation.
int AppendSourceFile(UninstallRecord* record, const char* path, int replacedExisting);

// [General] UninstallType (0 ask, 1 delete, 2 leave files not made here).
int WriteUninstallType(UninstallRecord* record, int type);
// [UninstallSilentTool] Path and Arg.
int WriteUninstallSilentTool(UninstallRecord* record, const char* path, const char* arguments);
// [Window] WizardStamp.
int WriteWizardStamp(UninstallRecord* record, const char* stamp);

// Writes the count key of source files appended, then the profile file's
// cached changes to the disk; -1 when any write of the record has failed.
int FlushUninstallRecord(UninstallRecord* record);

// Closes the source file list and deletes both temporary files.
void CloseUninstallRecord(UninstallRecord* record);

}  // namespace cg
