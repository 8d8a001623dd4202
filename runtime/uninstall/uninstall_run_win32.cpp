/*
 * Holds the state of the one uninstallation and the services for reading a record and removing
 * files and folders. A RecordCursor is first filled by ReadRecordCounts, and each call for a next
 * entry then uses up one of the counts. The delete functions report whether the item is gone, and
 * a caller can pass a file that resists to DeleteAtRestart. The handled-files list keeps one file
 * from being dealt with twice.
 */
#include "runtime/uninstall/uninstall_run.h"

#include "platform/path_rules.h"
#include "runtime/install/restart_replace.h"
#include "runtime/rules/decimal_text.h"
#include "settings/profile.h"

namespace cg {

namespace {

UninstallRun& run = uninstallRun;

int32_t ReadFromFile(void* context, void* buffer, uint32_t count) {
  return FileRead(*static_cast<FileHandle*>(context), buffer, count);
}

ByteSource FileSource(FileHandle* file) {
  ByteSource source = {file, ReadFromFile};
  return source;
}

}  // namespace

UninstallRun uninstallRun;

void ReadRecordCounts(RecordCursor* cursor) {
  for (int i = 0; i < kUninstallListCount; ++i) {
    UninstallList list = static_cast<UninstallList>(i);
    // A missing count key reads as 0, which makes the list simply empty.
    cursor->counts.remaining[i] =
        ReadInteger(UninstallSectionName(list), UninstallCountKey(list), 0, cursor->recordPath);
  }
}

// With a count of 3, successive calls read keys "3", "2" and "1", then return 0. A missing key
// still returns 1 with empty text, so callers have to check for a blank entry.
int NextUninstallEntry(RecordCursor* cursor, UninstallList list, char* out) {
  int number = NextEntryNumber(&cursor->counts, list);
  if (number == 0) return 0;
  char key[16];
  FormatDecimal(number, key, sizeof key);
  ReadText(UninstallSectionName(list), key, "", out, UninstallEntrySize(list), cursor->recordPath);
  return 1;
}

// The number only limits how many records are read; their order is that of the file. A list that
// ends early or cannot be read stops the loop as well.
int NextSourceFile(RecordCursor* cursor, SourceFileEntry* entry) {
  if (NextEntryNumber(&cursor->counts, UninstallList::kSourceFile) == 0) return 0;
  return ReadSourceFileRecord(FileSource(&cursor->sourceList), entry) == SourceFileRead::kEntry;
}

int AddHandledFile(const char* path) {
  // The search needs the list from its start, as the last call left it elsewhere. If the seek
  // fails, the path is taken as new.
  if (FileSeek(run.handled, 0) == 0 && ListContainsPath(FileSource(&run.handled), path)) return 0;
  unsigned char bytes[kSourceFileRecordSize];
  unsigned count = EncodeSourceFileRecord(path, 0, bytes);
  // After the search the list stands at its end.
  if (count) FileWrite(run.handled, bytes, count);
  return 1;
}

int DeleteFileChecked(const char* path) {
  DWORD attributes = GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) return 1;
  // DeleteFileA refuses read-only files, so the attributes are cleared for the attempt.
  SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
  if (DeleteFileA(path)) return 1;
  SetFileAttributesA(path, attributes);
  return 0;
}

int RemoveFolderChecked(const char* path) {
  DWORD attributes = GetFileAttributesA(path);
  if (IsBlank(path) || !IsAbsolutePath(path) || attributes == INVALID_FILE_ATTRIBUTES ||
      !(attributes & FILE_ATTRIBUTE_DIRECTORY))
    return 1;
  char windows[kTextSize];
  if (GetWindowsDirectoryA(windows, sizeof windows)) SetCurrentDirectoryA(windows);
  // Windows removes only empty folders, so one that still holds files stays and gives 0.
  return RemoveDirectoryA(path) != 0;
}

void DeleteAtRestart(const char* path) {
  if (run.ntFamily ? DeleteAtRestartNt(path) : DeleteAtRestartWininit(run.wininit, path))
    run.restartNeeded = 1;
}

void DeleteHelpSideFiles(const char* path) {
  if (CompareNoCase(ExtensionPart(path), ".HLP") != 0) return;
  static const char* const kSideExtensions[] = {".GID", ".FTS"};
  for (int i = 0; i < 2; ++i) {
    char side[kTextSize];
    // The order matters: a side file is put on the handled list only when it cannot be deleted
    // now, and a restart request follows only if it was not listed before. For "Guide.hlp" this
    // tries "Guide.GID", then "Guide.FTS".
    if (ReplaceExtension(path, kSideExtensions[i], side, sizeof side) && !DeleteFileChecked(side) &&
        AddHandledFile(side))
      DeleteAtRestart(side);
  }
}

}  // namespace cg
