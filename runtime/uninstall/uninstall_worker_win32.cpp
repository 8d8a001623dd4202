/*
 * Removes what an installation left on the machine, on a thread of its own so that the uninstall
 * page stays responsive. The worker first runs the author's tool, then takes the record's lists in
 * a fixed order: files, folders, shortcuts, registry, ini keys. The steps share the run state: its
 * cursor walks the lists, its aborted flag is tested before each entry, and its page gets one
 * notice per entry read. RunUninstall must have filled that state before the thread starts. Files
 * that cannot be deleted are passed on for the next restart, and folders still blocked are then
 * noted in the registry for RunUninstallCleanup.
 */
#include "runtime/uninstall/uninstall_worker.h"

#include <objbase.h>

#include "platform/path_rules.h"
#include "runtime/install/registration.h"
#include "runtime/install/shared_files.h"
#include "runtime/process/run_program.h"
#include "runtime/rules/decimal_text.h"
#include "runtime/rules/removal_choices.h"
#include "runtime/rules/uninstall_records.h"
#include "runtime/session/run_state.h"
#include "runtime/system/setup_entries.h"
#include "runtime/system/system_keys.h"
#include "runtime/ui/page_notifications.h"
#include "runtime/uninstall/delete_dialog.h"
#include "runtime/uninstall/uninstall_run.h"
#include "settings/profile.h"

namespace cg {

namespace {

UninstallRun& run = uninstallRun;

void Tell(int code) { SendPageNotification(run.page, code, 0); }
void StepDone() { Tell(kBytesDone); }

int IsUsablePath(const char* path) { return !IsBlank(path) && IsAbsolutePath(path); }

// Codes 0 to 3 index the table, so 2 gives HKEY_LOCAL_MACHINE. Any other code gives NULL, and the
// callers then skip the entry.
HKEY RootKey(int rootCode) {
  static const HKEY kRoots[] = {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE,
                                HKEY_USERS};
  return rootCode >= 0 && rootCode < 4 ? kRoots[rootCode] : NULL;
}

// The title's key under Uninstall, where folders left for after the restart
// are kept; null when it cannot be opened (or made, with create).
HKEY OpenBookkeeping(int create) {
  char name[2 * kTextSize];
  CopyBounded(name, sizeof name, kUninstallKey);
  HKEY key;
  // The tests run left to right, so the registry is touched only once the full name fits. A blank
  // title has to stop here, as the name would otherwise stand for the Uninstall key that all
  // programs share.
  if (IsBlank(run.title) || !AppendBounded(name, sizeof name, "\\") ||
      !AppendBounded(name, sizeof name, run.title) ||
      (create
           ? RegCreateKeyExA(HKEY_LOCAL_MACHINE, name, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &key, NULL)
           : RegOpenKeyExA(HKEY_LOCAL_MACHINE, name, 0, KEY_ALL_ACCESS, &key)) != ERROR_SUCCESS)
    return NULL;
  return key;
}

// A missing or unreadable count reads as 0, so a first folder gets number 1.
DWORD ReadFolderCount(HKEY key) {
  DWORD count = 0;
  DWORD size = sizeof count;
  if (RegQueryValueExA(key, kUninstallFolderCountValue, NULL, NULL, reinterpret_cast<BYTE*>(&count),
                       &size) != ERROR_SUCCESS)
    count = 0;
  return count;
}

// Deletes the folder values by number from the count down, then the count itself: a count of 3
// removes "3", "2" and "1". The numbers start at 1, as RememberFolderForRestart gives them out.
void ClearBookkeeping() {
  HKEY key = OpenBookkeeping(0);
  if (!key) return;
  for (DWORD i = ReadFolderCount(key); i > 0; --i) {
    char name[16];
    FormatUnsigned(i, name, sizeof name);
    RegDeleteValueA(key, name);
  }
  RegDeleteValueA(key, kUninstallFolderCountValue);
  RegCloseKey(key);
}

// Stores the folder under the next free number: with a count of 2 it becomes value "3" and the
// count 3. The folder is written first and the count raised only when that worked, so the count
// does not cover a folder that was not stored.
void RememberFolderForRestart(const char* folder) {
  HKEY key = OpenBookkeeping(1);
  if (!key) return;
  DWORD count = ReadFolderCount(key) + 1;
  char name[16];
  FormatUnsigned(count, name, sizeof name);
  // The size of a REG_SZ value includes its closing zero, hence the + 1.
  if (RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(folder),
                     TextBytes(folder) + 1) == ERROR_SUCCESS)
    RegSetValueExA(key, kUninstallFolderCountValue, 0, REG_DWORD,
                   reinterpret_cast<const BYTE*>(&count), sizeof count);
  RegCloseKey(key);
}

// Deletes now, or at the next restart when the file is in use.
void DeleteNowOrAtRestart(const char* path) {
  if (!DeleteFileChecked(path)) DeleteAtRestart(path);
}

// A folder the installation made that still holds something: what it holds
// goes as UninstallType says, then the folder itself.
void CleanFolder(const char* folder) {
  char pattern[kTextSize];
  if (!JoinPath(folder, "*.*", pattern, sizeof pattern)) return;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern, &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      // Leaves the loop rather than the function, so that the search handle is still closed.
      if (run.aborted) break;
      const char* name = found.cFileName;
      char path[kTextSize];
      // "." and ".." must be skipped, or the recursion would enter this folder again or climb to
      // its parent. An entry whose path does not fit the buffer is passed over too.
      if ((name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) ||
          !JoinPath(folder, name, path, sizeof path))
        continue;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        CleanFolder(path);
        continue;
      }
      // A 0 from the handled-files list leaves the file alone. RemoveIniFiles and RemoveOtherFiles
      // enter files there as well, including ones they decide to keep.
      if (!AddHandledFile(path)) continue;
      RemovalChoice choice = LeftoverFileRemoval(run.uninstallType, run.notMadeAnswer);
      if (choice == RemovalChoice::kDelete ||
          (choice == RemovalChoice::kAsk && AskDeleteFile(path, DeleteQuestion::kNotMadeHere)))
        DeleteNowOrAtRestart(path);
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  // The search is closed by now, as an open one would keep the folder in use. Subfolders have been
  // through this line before their parent, so they get the lower numbers: "1" may be C:\App\Data
  // and "2" C:\App. RunUninstallCleanup counts upwards and so empties the parent first.
  if (!run.aborted && !RemoveFolderChecked(folder) && run.restartNeeded)
    RememberFolderForRestart(folder);
}

// The author's uninstall program; 0 when it ended with an exit code other
// than 0, which stops the uninstallation.
int RunUninstallTool() {
  char path[kTextSize];
  char arguments[kTextSize];
  // Without a recorded tool there is nothing to run, which counts as success.
  if (!ReadText(kRecordSectionSilentTool, kRecordSilentToolPath, "", path, sizeof path,
                run.recordPath))
    return 1;
  ReadText(kRecordSectionSilentTool, kRecordSilentToolArg, "", arguments, sizeof arguments,
           run.recordPath);
  // Preset to 0, so the uninstallation goes on unless RunProgram stores another code.
  unsigned long exitCode = 0;
  RunProgram(path, arguments, 1, &exitCode);
  return exitCode == 0;
}

void RemoveSourceFiles() {
  SourceFileEntry entry;
  while (!run.aborted && NextSourceFile(&run.cursor, &entry)) {
    if (IsUsablePath(entry.path)) {
      // The file enters the handled list only when it cannot be deleted now, and is passed on for
      // the restart only when the list accepts it.
      if (!DeleteFileChecked(entry.path) && AddHandledFile(entry.path)) DeleteAtRestart(entry.path);
      DeleteHelpSideFiles(entry.path);
    }
    // Told for skipped entries too, so the page gets one step for each entry read.
    StepDone();
  }
}

void RemoveIniFiles() {
  char text[kTextSize];
  while (!run.aborted && NextUninstallEntry(&run.cursor, UninstallList::kIniFile, text)) {
    IniFileEntry entry;
    ParseIniFileEntry(text, &entry);
    if (IsUsablePath(entry.file)) {
      // The store is flushed before the file is looked for and deleted, the order that
      // RemoveIniKeys and RunFinishStep keep too.
      FlushStore(entry.file);
      if (GetFileAttributesA(entry.file) != INVALID_FILE_ATTRIBUTES) {
        // A kept file is still entered as handled, so that CleanFolder can tell it from a
        // leftover.
        if (entry.keepAtUninstall)
          AddHandledFile(entry.file);
        else
          DeleteFileChecked(entry.file);
      }
    }
    StepDone();
  }
}

void RemoveOtherFiles() {
  char text[kMiscFileEntrySize];
  while (!run.aborted && NextUninstallEntry(&run.cursor, UninstallList::kMiscFile, text)) {
    MiscFileEntry entry;
    ParseMiscFileEntry(text, &entry);
    const char* path = entry.path;
    if (IsUsablePath(path)) {
      // The shared count drops even when the file itself is already gone. A file that is not
      // shared has no count and may go as far as this test is concerned.
      int mayDelete = entry.shared ? DecreaseSharedFileCount(path) : 1;
      if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES) {
        // Entered before the choice is made, so a file the user declines to delete is on the list
        // when CleanFolder meets it later.
        AddHandledFile(path);
        RemovalChoice choice = OtherFileRemoval(entry.uninstallCode, mayDelete, run.sharedAnswer);
        if (choice == RemovalChoice::kDelete ||
            (choice == RemovalChoice::kAsk && AskDeleteFile(path, DeleteQuestion::kMayBeShared))) {
          // Unregistering comes before the deletion, because a server removes its registration
          // with code in the file itself.
          if (entry.serverRegistered) UnregisterServer(path);
          if (entry.typeLibraryRegistered) UnregisterTypeLibrary(path);
          DeleteNowOrAtRestart(path);
          DeleteHelpSideFiles(path);
        }
      }
    }
    StepDone();
  }
}

void RemoveFolders() {
  Tell(kStageFolders);
  char folder[kPlainEntrySize];
  while (!run.aborted && NextUninstallEntry(&run.cursor, UninstallList::kFolder, folder)) {
    // An empty folder goes at once. One that still holds something is left as it is under type 2,
    // and otherwise goes to CleanFolder, which decides file by file.
    if (!RemoveFolderChecked(folder) && run.uninstallType != 2) CleanFolder(folder);
    StepDone();
  }
}

void RemoveShortcuts() {
  Tell(kStageShortcuts);
  char path[kPlainEntrySize];
  while (!run.aborted && NextUninstallEntry(&run.cursor, UninstallList::kShortcut, path)) {
    if (IsUsablePath(path)) DeleteFileChecked(path);
    StepDone();
  }
  // Only folders that the shortcuts' removal left empty go.
  while (!run.aborted && NextUninstallEntry(&run.cursor, UninstallList::kShellFolder, path)) {
    RemoveFolderChecked(path);
    StepDone();
  }
}

// The key and everything below it; the NT family deletes only keys without
// subkeys, so the subkeys go first, deepest first.
void DeleteKeyTree(HKEY parent, const char* subkey) {
  HKEY key;
  if (RegOpenKeyExA(parent, subkey, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
    char child[kTextSize];
    // Index 0 each time, because the remaining subkeys move down after a deletion: with A, B and
    // C, once A is gone B is at 0. A rising index would skip every other one.
    while (RegEnumKeyA(key, 0, child, sizeof child) == ERROR_SUCCESS) {
      DeleteKeyTree(key, child);
      // A child that stays would be found again for ever.
      HKEY still;
      if (RegOpenKeyExA(key, child, 0, KEY_READ, &still) == ERROR_SUCCESS) {
        RegCloseKey(still);
        break;
      }
    }
    RegCloseKey(key);
  }
  RegDeleteKeyA(parent, subkey);
}

// Single values go first, then whole keys with all they hold. An entry with an unknown root code,
// or whose key cannot be opened, is passed over but still counted as a step.
void RemoveRegistryItems() {
  Tell(kStageRegistry);
  char text[kThreeFieldEntrySize];
  while (!run.aborted && NextUninstallEntry(&run.cursor, UninstallList::kRegistryValue, text)) {
    RegistryValueEntry entry;
    ParseRegistryValueEntry(text, &entry);
    HKEY root = RootKey(entry.rootCode);
    HKEY key;
    if (root && RegOpenKeyExA(root, entry.subkey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
      RegDeleteValueA(key, entry.valueName);
      RegCloseKey(key);
    }
    StepDone();
  }
  while (!run.aborted && NextUninstallEntry(&run.cursor, UninstallList::kRegistrySubKey, text)) {
    RegistrySubKeyEntry entry;
    ParseRegistrySubKeyEntry(text, &entry);
    HKEY root = RootKey(entry.rootCode);
    // A blank key would stand for the whole root.
    if (root && !IsBlank(entry.subkey)) DeleteKeyTree(root, entry.subkey);
    StepDone();
  }
}

void RemoveIniKeys() {
  Tell(kStageIni);
  char text[kThreeFieldEntrySize];
  while (!run.aborted && NextUninstallEntry(&run.cursor, UninstallList::kIniKey, text)) {
    IniKeyEntry entry;
    ParseIniKeyEntry(text, &entry);
    const char* file = entry.file;
    int blank = IsBlank(file);  // WIN.INI, which is never deleted
    if (blank || GetFileAttributesA(file) != INVALID_FILE_ATTRIBUTES) {
      DeleteKey(entry.section, entry.key, file);
      // Four bytes are enough, since the names themselves are not used: only a result of 0,
      // meaning nothing left, matters. Removing the last key thus removes its section, and
      // removing the last section removes the file.
      char names[4];
      if (ReadKeyNames(entry.section, names, sizeof names, file) == 0)
        DeleteSection(entry.section, file);
      if (!blank && ReadSectionNames(names, sizeof names, file) == 0) {
        FlushStore(file);
        DeleteFileChecked(file);
      }
    }
    StepDone();
  }
}

// The control panel's entry goes; with files left for the restart, the
// runtime comes back once after it with "-u" to remove the folders kept
// under the entry's key, which stays until then.
void FinishEntries() {
  if (!run.restartNeeded) {
    RemoveEarlierEntries(run.title);
    return;
  }
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRunOnceKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
    // An older command goes first, so none is left behind if the new one cannot be built or
    // stored.
    RegDeleteValueA(key, run.title);
    char own[kTextSize];
    char command[3 * kTextSize];
    DWORD length = GetModuleFileNameA(NULL, own, sizeof own);
    if (length && length < sizeof own && QuoteText(own, command, sizeof command) &&
        AppendBounded(command, sizeof command, " -u") &&
        AppendBounded(command, sizeof command, run.title))
      RegSetValueExA(key, run.title, 0, REG_SZ, reinterpret_cast<const BYTE*>(command),
                     TextBytes(command) + 1);
    RegCloseKey(key);
  }
  // Without its display name and uninstall string the key is no longer listed among the installed
  // programs, yet it keeps the numbered folders and their count.
  key = OpenBookkeeping(0);
  if (key) {
    RegDeleteValueA(key, kDisplayNameValue);
    RegDeleteValueA(key, kUninstallStringValue);
    RegCloseKey(key);
  }
}

DWORD WINAPI UninstallWorker(void*) {
  CoInitialize(NULL);
  Sleep(300);
  if (!RunUninstallTool()) {
    run.aborted = 1;
  } else {
    Sleep(300);
    Tell(kStageFiles);
    RemoveSourceFiles();
    RemoveIniFiles();
    RemoveOtherFiles();
    // Folders noted by an earlier run are dropped before RemoveFolders adds its own, which are
    // then numbered from 1 again. The files went first so that the folders can be empty by now.
    if (!run.aborted) ClearBookkeeping();
    if (!run.aborted) RemoveFolders();
    if (!run.aborted) RemoveShortcuts();
    if (!run.aborted) RemoveRegistryItems();
    if (!run.aborted) RemoveIniKeys();
    if (run.aborted) {
      // After a stop the folders noted so far are forgotten, so that no later clean-up removes
      // them.
      ClearBookkeeping();
    } else {
      FinishEntries();
      Sleep(300);
    }
  }
  CoUninitialize();
  // Sent last, after a stop as well. The thread does not touch the run state after it, so the
  // state may then be torn down.
  Tell(kUninstallWorkerDone);
  return 0;
}

}  // namespace

HANDLE StartUninstallWorker(HWND page) {
  // Set before the thread exists, because the worker's notices read it. The caller gets the
  // thread's handle, or NULL when none could be started, and has to close it.
  run.page = page;
  DWORD id;
  return CreateThread(NULL, 0, UninstallWorker, NULL, 0, &id);
}

}  // namespace cg
