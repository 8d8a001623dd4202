#include "runtime/install/install_worker.h"

#include "container/block_names.h"
#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "runtime/install/deferred_registration.h"
#include "runtime/install/existing_file.h"
#include "runtime/install/in_use_files.h"
#include "runtime/install/registration.h"
#include "runtime/install/replace_dialog.h"
#include "runtime/install/shared_files.h"
#include "runtime/rules/install_choices.h"
#include "runtime/rules/install_records.h"
#include "runtime/rules/progress_pacing.h"
#include "runtime/rules/source_block_path.h"
#include "runtime/rules/source_file_list.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/texts/install_texts.h"
#include "runtime/texts/package_messages.h"
#include "runtime/ui/current_page.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/page_notifications.h"
#include "settings/install_info_keys.h"
#include "settings/profile.h"
#include "settings/record_limits.h"

namespace cg {

namespace {

// One run of the worker; lives on the worker thread's stack.
struct Worker {
  HWND page;
  int sourceAnswer;  // 0 ask, 1 replace all, -1 replace none
  int otherAnswer;
  int deferredServers;  // the last [RegisterServer] / [RegisterTypeLibrary] number
  int deferredLibraries;
  ProgressPace pace;     // what the page has not been told yet
  char item[kTextSize];  // the latest item
};

// Page notifications and boxes stay away once the installation is being
// aborted, so the user sees one ending only.
void Notify(const Worker& w, int code, LPARAM value) {
  if (!AbortRequested()) SendPageNotification(w.page, code, value);
}

void Report(Worker* w, ProgressReport due) {
  if (due.item) Notify(*w, kItemText, reinterpret_cast<LPARAM>(w->item));
  if (due.bytes) Notify(*w, kBytesDone, due.bytes);
}

// The item and the bytes written or skipped go to the page at the pace its
// label and bar need.
void ItemStarted(Worker* w, const char* item) {
  CopyBounded(w->item, sizeof w->item, item);
  Report(w, PaceItem(&w->pace, GetTickCount()));
}

void AddBytesDone(Worker* w, uint32_t bytes) {
  Report(w, PaceBytes(&w->pace, bytes, GetTickCount()));
}

// What was collected, sent at once: at the end, so the bar reaches its end,
// and before the user is asked or told anything, so the page shows where
// the installation stands.
void SendProgress(Worker* w) { Report(w, TakeProgress(&w->pace, GetTickCount())); }

void Warn(Worker* w, const TextPair& text, const char* path, UINT icon) {
  if (AbortRequested() || !Session().uiShown) return;
  SendProgress(w);
  char message[1024];
  wsprintfA(message, PickText(text, Language()), path);
  ShowMessage(CurrentPage(), message, MB_OK | icon);
}

void ReportCorrupted(Worker* w) { Warn(w, kTextExtractionFailed, "", MB_ICONSTOP); }

void PieceWritten(uint32_t bytes, void* worker) {
  AddBytesDone(static_cast<Worker*>(worker), bytes);
}

void FolderMade(const char* folder, void*) {
  AddUninstallEntry(&Session().record, UninstallList::kFolder, folder);
}

void CreateParentFolders(const char* destination) {
  char folder[kTextSize];
  if (FolderPart(destination, folder, sizeof folder) && folder[0])
    CreateFolders(folder, FolderMade, 0);
}

void ReportWriteFault(Worker* w, ExtractFault fault, const char* destination) {
  if (fault == kExtractCorrupt)
    ReportCorrupted(w);
  else
    Warn(w, kTextCantInstallFile, destination, MB_ICONSTOP);
}

// Writes the current block to destination, its missing folders first; a
// destination in use is replaced at the restart. 0 after the message.
int WriteBlock(Worker* w, const char* destination) {
  InstallSession& s = Session();
  CreateParentFolders(destination);
  ExtractFault fault = kExtractNoFault;
  InUseReplacement replacement;
  replacement.temporary[0] = 0;
  // In the run's own folder ({UserTempDir}) a file is only ever made new:
  // what stands at its name already was put there by someone else, and is
  // neither written through nor replaced.
  int64_t written =
      IsInPrivateFolder(&s.files.folder, destination)
          ? ExtractBlockToNewFile(s.reader, destination, s.files.extractBuffer, kExtractBufferSize,
                                  PieceWritten, w, &fault)
          : ExtractBlockReplacingInUse(s.reader, destination, s.files.extractBuffer,
                                       kExtractBufferSize, PieceWritten, w, &fault, &replacement);
  if (replacement.temporary[0]) {
    AppendSourceFile(&s.record, replacement.temporary, 0);
    if (replacement.outcome == InUseOutcome::kRestartPending) s.restartNeeded = 1;
    if (replacement.outcome == InUseOutcome::kNoAdminRights)
      Warn(w, kTextNoAdminRights, destination, MB_ICONEXCLAMATION);
  }
  if (written >= 0) return 1;
  ReportWriteFault(w, fault, destination);
  return 0;
}

// A file whose path the uninstaller's lists cannot hold is refused before
// anything of it is written: installed, it could never be removed again.
int RefusedForItsPath(Worker* w, const char* destination, int replacesExisting) {
  if (FitsUninstallLists(destination, replacesExisting)) return 0;
  Warn(w, kTextCantInstallFile, destination, MB_ICONSTOP);
  return 1;
}

// The answer of the replace dialog for the file at destination.
int Ask(Worker* w, const char* destination, const ExistingFile& existing, const BlockInfo& block,
        int* answer) {
  SendProgress(w);
  ReplaceQuestion question = {destination, &existing, &block, answer};
  return AskReplace(question);
}

// The source-folder files, below the install folder. Ends at the first
// block not named "Src", which stays current for the other files.
int SourceFolderPass(Worker* w) {
  InstallSession& s = Session();
  w->sourceAnswer = ReadInteger(kSectionGeneral, kInfoConfirmOverwriteSourceFolderFile, 1,
                                s.files.installInfo) == 0;
  while (!AbortRequested()) {
    int next = NextBlock(s.reader);
    if (next == kNextBlockEnd) return 1;
    BlockInfo block;
    if (next != kNextBlockOk || ReadBlockHeader(s.reader, &block) != 0) {
      ReportCorrupted(w);
      return 0;
    }
    if (block.name[0] != 'S' || block.name[1] != 'r' || block.name[2] != 'c') return 1;
    // A name that could reach outside the install folder is damage, never
    // written.
    const char* relative = SourceBlockPath(block.name);
    if (!relative) {
      ReportCorrupted(w);
      return 0;
    }
    // A path too long to hold whole would name another file.
    char destination[kTextSize];
    if (!JoinPath(s.folders.installDir, relative, destination, sizeof destination)) {
      Warn(w, kTextCantInstallFile, relative, MB_ICONSTOP);
      return 0;
    }
    unsigned length = TextBytes(destination);
    if (length && destination[length - 1] == '\\') {
      CreateFolders(destination, FolderMade, 0);
      continue;
    }
    ItemStarted(w, relative);
    if (RefusedForItsPath(w, destination, 0)) return 0;
    // Most destinations are new: created so at once, they are written with
    // one lookup of their name instead of two (a test, then the creation).
    CreateParentFolders(destination);
    ExtractFault fault = kExtractNoFault;
    if (ExtractBlockToNewFile(s.reader, destination, s.files.extractBuffer, kExtractBufferSize,
                              PieceWritten, w, &fault) >= 0) {
      AppendSourceFile(&s.record, destination, 0);
      continue;
    }
    if (fault != kExtractTargetThere) {
      ReportWriteFault(w, fault, destination);
      return 0;
    }
    ExistingFile existing;
    int exists = ReadExistingFile(destination, &existing);
    if (exists) {
      int replace = 0;
      switch (SourceFileChoice(w->sourceAnswer, AbortRequested())) {
        case ExistingFileChoice::kEndPass:
          return 1;
        case ExistingFileChoice::kAsk:
          replace = Ask(w, destination, existing, block, &w->sourceAnswer);
          break;
        case ExistingFileChoice::kWrite:
          replace = 1;
          break;
        default:
          break;
      }
      if (!replace) {
        if (AbortRequested()) return 1;
        AddBytesDone(w, block.uncompressedSize);
        continue;
      }
    }
    if (RefusedForItsPath(w, destination, exists) || !WriteBlock(w, destination)) return 0;
    AppendSourceFile(&s.record, destination, exists);
  }
  return 1;
}

// Registers now, or after the restart once a file waits for it; 1 when the
// registration counts as done.
int Register(Worker* w, const char* path, int typeLibrary) {
  InstallSession& s = Session();
  if (s.restartNeeded) {
    DeferRegistration(typeLibrary ? kRegisterTypeLibrarySection : kRegisterServerSection, path,
                      typeLibrary ? &w->deferredLibraries : &w->deferredServers,
                      s.files.endInstallInfo);
    return 1;
  }
  int done = typeLibrary ? RegisterTypeLibrary(path) : RegisterServer(path);
  if (!done) Warn(w, kTextRegisterFailed, path, MB_ICONEXCLAMATION);
  return done;
}

// The other files, each to its own destination by its numbered [MiscFile]
// record and its block of the same number.
int OtherFilesPass(Worker* w) {
  InstallSession& s = Session();
  for (int n = 1; !AbortRequested(); ++n) {
    char key[24];
    char text[kMiscFileRecordSize];
    wsprintfA(key, kInfoMiscFileRecord, n);
    if (!ReadText(kSectionMiscFile, key, 0, text, sizeof text, s.files.installInfo)) return 1;
    MiscFileRecord record;
    ParseMiscFileRecord(text, &record);
    BlockInfo block;
    wsprintfA(key, kBlockOtherFileFormat, n);
    if ((n > 1 && NextBlock(s.reader) != kNextBlockOk) || !BlockNameIs(s.reader, key) ||
        ReadBlockHeader(s.reader, &block) != 0) {
      ReportCorrupted(w);
      return 0;
    }
    char* destination = record.destination;
    // Cut to fit, the destination would name another file.
    if (ExpandFolderWords(destination, kTextSize, s.folders).cut) {
      Warn(w, kTextCantInstallFile, destination, MB_ICONSTOP);
      return 0;
    }
    // Before its shared count: a refused file leaves nothing behind.
    if (RefusedForItsPath(w, destination, 0)) return 0;
    ItemStarted(w, destination);
    ExistingFile existing;
    int exists = ReadExistingFile(destination, &existing);
    if (record.shared) IncreaseSharedFileCount(destination, exists);
    FileAge age = exists ? PackageFileAge(block, existing) : FileAge::kNewer;
    ExistingFileChoice choice =
        OtherFileChoice(exists, record.overwrite, age, w->otherAnswer, AbortRequested());
    int write = choice == ExistingFileChoice::kWrite ||
                (choice == ExistingFileChoice::kAsk &&
                 Ask(w, destination, existing, block, &w->otherAnswer));
    if (write) {
      if (!WriteBlock(w, destination)) return 0;
    } else {
      AddBytesDone(w, block.uncompressedSize);
    }
    MiscFileEntry entry;
    CopyBounded(entry.path, kTextSize, destination);
    entry.uninstallCode = write ? record.uninstallCode : 2;
    entry.shared = record.shared;
    entry.serverRegistered = record.registerServer && Register(w, destination, 0);
    entry.typeLibraryRegistered = record.registerTypeLibrary && Register(w, destination, 1);
    entry.replacedExisting = write && exists;
    char formatted[kMiscFileEntrySize];
    if (FormatMiscFileEntry(entry, formatted, sizeof formatted))
      AddUninstallEntry(&s.record, UninstallList::kMiscFile, formatted);
  }
  return 1;
}

DWORD WINAPI WorkerThread(void* page) {
  Worker w = {static_cast<HWND>(page), 0, 0, 0, 0, {0, 0, 0}, ""};
  StartProgressPace(&w.pace, GetTickCount());
  InstallSession& s = Session();
  s.restartNeeded = ReadInteger(kSectionGeneral, kInfoNeedRestart, 0, s.files.installInfo) != 0;
  int ok = SourceFolderPass(&w) && OtherFilesPass(&w);
  SendProgress(&w);
  // The source files' count key, before the rollback or the uninstall
  // information reads the record.
  FlushUninstallRecord(&s.record);
  // A failure while aborting is part of the abort, which the page already
  // knows about.
  SendPageNotification(w.page, kWorkerDone, ok || AbortRequested());
  return 0;
}

}  // namespace

HANDLE StartInstallWorker(HWND progressPage) {
  DWORD id;
  HANDLE thread = CreateThread(NULL, 0, WorkerThread, progressPage, CREATE_SUSPENDED, &id);
  if (thread) ResumeThread(thread);
  return thread;
}

}  // namespace cg
