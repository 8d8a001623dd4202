/*
 * Writes one INI value and notes what undoing it takes: folders made on the way, then the file if
 * it is new, then the key. Since writes give no result, success is judged by reading the value
 * back and comparing it.
 */
#include "runtime/system/ini_item.h"

#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "settings/profile.h"

namespace cg {
namespace {

// Callback for the folder maker; context carries the change log.
void NoteFolder(const char* folder, void* context) {
  NoteChange(*static_cast<const ChangeLog*>(context), UninstallList::kFolder, folder);
}

// The profile writes report nothing, so the value is read back: the reader
// gives it trimmed of blanks (enclosing quotes are kept by the writer).
int ValueReached(const IniRecord& item, const char* file, const char* value) {
  char expected[kTextSize];
  char stored[kTextSize];
  // Trimmed as the reader does it: a value of " 5 " is expected back as "5".
  TrimBlanks(value, expected, sizeof expected);
  if (!ReadText(item.section, item.key, nullptr, stored, sizeof stored, file)) return 0;
  const char* a = stored;
  const char* b = expected;
  while (*a && *a == *b) ++a, ++b;
  // Both texts must end together: "ab" does not pass for "abc".
  return *a == *b;
}

}  // namespace

int InstallIniItem(const IniRecord& item, const FolderValues& values, const ChangeLog& log) {
  char file[kTextSize];
  char value[kTextSize];
  CopyBounded(file, sizeof file, item.file);
  CopyBounded(value, sizeof value, item.value);
  ExpandFolderWords(file, sizeof file, values);
  ExpandFolderWords(value, sizeof value, values);

  if (!IsBlank(file)) {
    char folder[kTextSize];
    if (FolderPart(file, folder, sizeof folder) && folder[0]) {
      CreateFolders(folder, &NoteFolder, const_cast<ChangeLog*>(&log));
    }
    FlushStore(file);
    // Asked before the value is written: the write can create the file, which would then seem to
    // have been there already.
    if (!FileExists(file)) {
      char entry[kThreeFieldEntrySize];
      CopyBounded(entry, sizeof entry, file);
      AppendBounded(entry, sizeof entry, item.keepAtUninstall ? ",1" : ",0");
      NoteChange(log, UninstallList::kIniFile, entry);
    }
  }

  int ok = 1;
  char present[kTextSize];
  ReadText(item.section, item.key, "", present, sizeof present, file);
  // A blank existing value counts as none and is overwritten. When a value is kept, nothing is
  // written and the result stays 1.
  if (!(item.keepExisting && !IsBlank(present))) {
    WriteText(item.section, item.key, value, file);
    FlushStore(file);
    ok = ValueReached(item, file, value);
  }

  if (!item.keepAtUninstall) {
    char entry[kThreeFieldEntrySize];
    // The fields are joined by commas, as in "C:\App\a.ini,Main,Path".
    CopyBounded(entry, sizeof entry, file);
    AppendBounded(entry, sizeof entry, ",");
    AppendBounded(entry, sizeof entry, item.section);
    AppendBounded(entry, sizeof entry, ",");
    AppendBounded(entry, sizeof entry, item.key);
    NoteChange(log, UninstallList::kIniKey, entry);
  }
  return ok;
}

}  // namespace cg
