/*
 * Undoes a partial installation on a background thread, working from the uninstall record that the
 * session was still building. The worker runs the progress bar back first, then deletes source
 * files, then miscellaneous files, and folders last, since a folder must be empty before it can be
 * removed. The main window gets kRollbackDone either from the worker at its end or from
 * StartRollback when no thread can be made.
 */
#include "runtime/uninstall/rollback.h"

#include <objbase.h>

#include "platform/path_rules.h"
#include "runtime/install/registration.h"
#include "runtime/install/shared_files.h"
#include "runtime/rules/removal_choices.h"
#include "runtime/session/install_session.h"
#include "runtime/ui/page_notifications.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/uninstall/uninstall_run.h"

namespace cg {

namespace {

int IsUsablePath(const char* path) { return !IsBlank(path) && IsAbsolutePath(path); }

// Only what the install worker can have made exists yet: its files and
// folders. Shortcuts, registry and INI changes come after a successful
// worker.
DWORD WINAPI RollbackWorker(void* progressBar) {
  CoInitialize(NULL);
  Sleep(100);
  InstallSession& session = Session();
  RecordCursor cursor;
  cursor.recordPath = session.record.recordPath;
  cursor.sourceList = session.record.sourceList;
  ReadRecordCounts(&cursor);
  // The installation appended to this same handle, and NextSourceFile reads on from wherever it
  // stands, so it has to go back to the start first.
  FileSeek(cursor.sourceList, 0);
  RunProgressBack(static_cast<HWND>(progressBar));

  // Files that replaced one already there stay: the old one is gone.
  SourceFileEntry source;
  while (NextSourceFile(&cursor, &source)) {
    if (IsUsablePath(source.path) && !source.replacedExisting) DeleteFileA(source.path);
  }
  char text[kMiscFileEntrySize];
  while (NextUninstallEntry(&cursor, UninstallList::kMiscFile, text)) {
    MiscFileEntry entry;
    ParseMiscFileEntry(text, &entry);
    if (!IsUsablePath(entry.path)) continue;
    // Runs for a shared entry whatever RollbackRemoval decides afterwards, even when the file no
    // longer exists.
    int mayDelete = entry.shared ? DecreaseSharedFileCount(entry.path) : 1;
    int exists = GetFileAttributesA(entry.path) != INVALID_FILE_ATTRIBUTES;
    if (RollbackRemoval(exists, entry.uninstallCode, mayDelete, entry.replacedExisting) ==
        RemovalChoice::kDelete) {
      // Unregistering comes before the delete because a server is unregistered by code inside the
      // file itself.
      if (entry.serverRegistered) UnregisterServer(entry.path);
      if (entry.typeLibraryRegistered) UnregisterTypeLibrary(entry.path);
      DeleteFileA(entry.path);
    }
  }
  char folder[kPlainEntrySize];
  while (NextUninstallEntry(&cursor, UninstallList::kFolder, folder)) RemoveFolderChecked(folder);

  session.restartNeeded = 0;
  CoUninitialize();
  Sleep(100);
  PostPageNotification(session.mainWindow, kRollbackDone, 0);
  return 0;
}

}  // namespace

void StartRollback(HWND progressBar) {
  DWORD id;
  HANDLE thread = CreateThread(NULL, 0, RollbackWorker, progressBar, 0, &id);
  if (thread) {
    CloseHandle(thread);
  } else {
    PostPageNotification(Session().mainWindow, kRollbackDone, 0);
  }
}

}  // namespace cg
