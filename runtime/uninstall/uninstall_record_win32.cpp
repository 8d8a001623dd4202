/*
 * Collects what an installation makes so that it can be undone later. Most lists go into a profile
 * file as numbered keys with a count key, while source files go as binary records into a separate
 * list file and leave only their count in the profile. Entries are stored before they are counted,
 * so a reader that trusts the count finds the data there. A failed write sets the record's failed
 * flag, which stays set and which FlushUninstallRecord reports at the end.
 */
#include <stdio.h>
#include <windows.h>

#include "runtime/uninstall/uninstall_record.h"
#include "platform/path_rules.h"
#include "platform/temp_files.h"
#include "platform/text_rules.h"
#include "runtime/rules/decimal_text.h"
#include "runtime/rules/source_file_list.h"
#include "settings/profile.h"
#include "settings/record_limits.h"

namespace cg {
namespace {

int WriteKey(UninstallRecord* record, const char* section, const char* key, const char* value) {
  if (WriteText(section, key, value, record->recordPath)) return 0;
  record->failed = 1;
  return -1;
}

int WriteNumberKey(UninstallRecord* record, const char* section, const char* key, int value) {
  if (WriteInteger(section, key, value, record->recordPath)) return 0;
  record->failed = 1;
  return -1;
}

// Two shortcuts in one group note the same folder: the uninstaller should
// try to remove it once. Case is ignored, as the file system ignores it.
int AlreadyListed(UninstallRecord* record, UninstallList list, const char* entry) {
  const char* section = UninstallSectionName(list);
  // While the record is being built, remaining holds the number of entries written so far, so this
  // runs from the newest key down to key 1.
  for (int number = record->counts.remaining[static_cast<int>(list)]; number > 0; --number) {
    char key[16];
    char listed[kTextSize];
    FormatDecimal(number, key, sizeof key);
    ReadText(section, key, "", listed, sizeof listed, record->recordPath);
    if (CompareNoCase(listed, entry) == 0) return 1;
  }
  return 0;
}

int WriteSourceFileCount(UninstallRecord* record) {
  // Cleared even if the write below fails: failed keeps the error, and the count written after the
  // next appended file includes the earlier ones.
  record->sourceCountPending = 0;
  UninstallList list = UninstallList::kSourceFile;
  return WriteNumberKey(record, UninstallSectionName(list), UninstallCountKey(list),
                        record->counts.remaining[static_cast<int>(list)]);
}

void AddFromLog(UninstallList list, const char* entry, void* context) {
  // The sink has no result to return, so a failed write shows up only in the record's failed flag.
  AddUninstallEntry(static_cast<UninstallRecord*>(context), list, entry);
}

}  // namespace

int OpenUninstallRecord(UninstallRecord* record, const char* tempFolder) {
  ZeroMemory(record, sizeof *record);
  // Set apart from the zeroing, because AppendSourceFile and CloseUninstallRecord compare with
  // kNoFile to see whether a list is open.
  record->sourceList = kNoFile;
  if (!TempFileName(tempFolder, "_cg", record->recordPath, sizeof record->recordPath)) return -1;
  if (TempFileName(tempFolder, "_cg", record->sourceListPath, sizeof record->sourceListPath)) {
    record->sourceList = FileCreate(record->sourceListPath);
    if (record->sourceList != kNoFile) return 0;
    DeleteFileA(record->sourceListPath);
  }
  DeleteFileA(record->recordPath);
  return -1;
}

void AttachUninstallRecord(UninstallRecord* record, const char* recordPath,
                           const char* sourceListPath, FileHandle sourceList) {
  // The counts start at zero and are not read from the file, so the record must still be empty:
  // existing entries would be overwritten from key 1 on.
  ZeroMemory(record, sizeof *record);
  CopyBounded(record->recordPath, sizeof record->recordPath, recordPath);
  CopyBounded(record->sourceListPath, sizeof record->sourceListPath, sourceListPath);
  record->sourceList = sourceList;
}

int AddUninstallEntry(UninstallRecord* record, UninstallList list, const char* entry) {
  if (list == UninstallList::kSourceFile) return -1;
  if (list == UninstallList::kShellFolder && AlreadyListed(record, list, entry)) return 0;
  // With two entries listed, the new one gets number 3: key "3" is written first, then the count
  // key as 3. If key "3" fails, the count goes back to 2 and the next entry takes number 3 again.
  int number = AddEntryNumber(&record->counts, list);
  char key[16];
  const char* section = UninstallSectionName(list);
  if (!FormatDecimal(number, key, sizeof key) || WriteKey(record, section, key, entry) != 0) {
    --record->counts.remaining[static_cast<int>(list)];
    return -1;
  }
  // If only the count key fails, the number stays used, and the count written with the next entry
  // covers this one as well.
  return WriteNumberKey(record, section, UninstallCountKey(list), number);
}

ChangeLog UninstallRecordLog(UninstallRecord* record) {
  ChangeLog log;
  log.add = AddFromLog;
  log.context = record;
  return log;
}

int AppendSourceFile(UninstallRecord* record, const char* path, int replacedExisting) {
  unsigned char bytes[kSourceFileRecordSize];
  unsigned count = EncodeSourceFileRecord(path, replacedExisting, bytes);
  // This path returns -1 without setting failed, so the caller has to take note of the result
  // itself.
  if (count == 0 || record->sourceList == kNoFile) return -1;
  if (FileWrite(record->sourceList, bytes, count) != 0) {
    record->failed = 1;
    return -1;
  }
  // Counted only after the bytes are written, since the uninstaller reads as many records as the
  // count says. Three appends followed by one flush write the count key once, with all three
  // included.
  AddEntryNumber(&record->counts, UninstallList::kSourceFile);
  record->sourceCountPending = 1;
  return 0;
}

int AddSourceFile(UninstallRecord* record, const char* path, int replacedExisting) {
  if (AppendSourceFile(record, path, replacedExisting) != 0) return -1;
  return WriteSourceFileCount(record);
}

int WriteUninstallType(UninstallRecord* record, int type) {
  return WriteNumberKey(record, kSectionGeneral, kRecordUninstallType, type);
}

int WriteUninstallSilentTool(UninstallRecord* record, const char* path, const char* arguments) {
  if (WriteKey(record, kRecordSectionSilentTool, kRecordSilentToolPath, path) != 0) return -1;
  return WriteKey(record, kRecordSectionSilentTool, kRecordSilentToolArg, arguments);
}

// The uninstall page reads this key back for its stamp text.
int WriteWizardStamp(UninstallRecord* record, const char* stamp) {
  return WriteKey(record, kSectionWindow, kRecordWizardStamp, stamp);
}

int FlushUninstallRecord(UninstallRecord* record) {
  if (record->sourceCountPending) WriteSourceFileCount(record);
  // The flush reports no result of its own, so the earlier writes decide.
  FlushStore(record->recordPath);
  return record->failed ? -1 : 0;
}

// The list is closed before its file is deleted, as an open file may refuse deletion. The handle
// and both paths are reset, so a second call does nothing.
void CloseUninstallRecord(UninstallRecord* record) {
  if (record->sourceList != kNoFile) FileClose(record->sourceList);
  record->sourceList = kNoFile;
  if (record->recordPath[0]) DeleteFileA(record->recordPath);
  if (record->sourceListPath[0]) DeleteFileA(record->sourceListPath);
  record->recordPath[0] = 0;
  record->sourceListPath[0] = 0;
}

}  // namespace cg
