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
};

// Page notifications and boxes stay away once the installation is being
// aborted, so the user sees one ending only.
void Notify(const Worker& w, int code, LPARAM value) {
  if (!AbortRequested()) SendPageNotification(w.page, code, value);
}

void Warn(const TextPair& text, const char* path, UINT icon) {
  if (AbortRequested() || !Session().uiShown) return;
  char message[1024];
  wsprintfA(message, PickText(text, Language()), path);
  ShowMessage(CurrentPage(), message, MB_OK | icon);
}

void ReportCorrupted() { Warn(kTextExtractionFailed, "", MB_ICONSTOP); }

void BytesDone(uint32_t bytes, void* worker) {
  Notify(*static_cast<Worker*>(worker), kBytesDone, bytes);
}

void FolderMade(const char* folder, void*) {
  AddUninstallEntry(&Session().record, UninstallList::kFolder, folder);
}

// Writes the current block to destination, its missing folders first; a
// destination in use is replaced at the restart. 0 after the message.
int WriteBlock(Worker* w, const char* destination) {
  InstallSession& s = Session();
  char folder[kTextSize];
  if (FolderPart(destination, folder, sizeof folder) && folder[0])
    CreateFolders(folder, FolderMade, 0);
  ExtractFault fault = kExtractNoFault;
  InUseReplacement replacement;
  int64_t written =
      ExtractBlockReplacingInUse(s.reader, destination, s.files.extractBuffer, kExtractBufferSize,
                                 BytesDone, w, &fault, &replacement);
  if (replacement.temporary[0]) {
    AddSourceFile(&s.record, replacement.temporary, 0);
    if (replacement.outcome == InUseOutcome::kRestartPending) s.restartNeeded = 1;
    if (replacement.outcome == InUseOutcome::kNoAdminRights)
      Warn(kTextNoAdminRights, destination, MB_ICONEXCLAMATION);
  }
  if (written >= 0) return 1;
  if (fault == kExtractCorrupt)
    ReportCorrupted();
  else
    Warn(kTextCantInstallFile, destination, MB_ICONSTOP);
  return 0;
}

// A file whose path the uninstaller's lists cannot hold is refused before
// anything of it is written: installed, it could never be removed again.
int RefusedForItsPath(const char* destination, int replacesExisting) {
  if (FitsUninstallLists(destination, replacesExisting)) return 0;
  Warn(kTextCantInstallFile, destination, MB_ICONSTOP);
  return 1;
}

// The answer of the replace dialog for the file at destination.
int Ask(const char* destination, const ExistingFile& existing, const BlockInfo& block,
        int* answer) {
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
      ReportCorrupted();
      return 0;
    }
    if (block.name[0] != 'S' || block.name[1] != 'r' || block.name[2] != 'c') return 1;
    // A name that could reach outside the install folder is damage, never
    // written.
    const char* relative = SourceBlockPath(block.name);
    if (!relative) {
      ReportCorrupted();
      return 0;
    }
    // A path too long to hold whole would name another file.
    char destination[kTextSize];
    if (!JoinPath(s.folders.installDir, relative, destination, sizeof destination)) {
      Warn(kTextCantInstallFile, relative, MB_ICONSTOP);
      return 0;
    }
    unsigned length = TextBytes(destination);
    if (length && destination[length - 1] == '\\') {
      CreateFolders(destination, FolderMade, 0);
      continue;
    }
    Notify(*w, kItemText, reinterpret_cast<LPARAM>(relative));
    ExistingFile existing;
    int exists = ReadExistingFile(destination, &existing);
    if (exists) {
      int replace = 0;
      switch (SourceFileChoice(w->sourceAnswer, AbortRequested())) {
        case ExistingFileChoice::kEndPass:
          return 1;
        case ExistingFileChoice::kAsk:
          replace = Ask(destination, existing, block, &w->sourceAnswer);
          break;
        case ExistingFileChoice::kWrite:
          replace = 1;
          break;
        default:
          break;
      }
      if (!replace) {
        if (AbortRequested()) return 1;
        Notify(*w, kBytesDone, block.uncompressedSize);
        continue;
      }
    }
    if (RefusedForItsPath(destination, exists) || !WriteBlock(w, destination)) return 0;
    AddSourceFile(&s.record, destination, exists);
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
  if (!done) Warn(kTextRegisterFailed, path, MB_ICONEXCLAMATION);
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
      ReportCorrupted();
      return 0;
    }
    char* destination = record.destination;
    // Cut to fit, the destination would name another file.
    if (ExpandFolderWords(destination, kTextSize, s.folders).cut) {
      Warn(kTextCantInstallFile, destination, MB_ICONSTOP);
      return 0;
    }
    // Before its shared count: a refused file leaves nothing behind.
    if (RefusedForItsPath(destination, 0)) return 0;
    Notify(*w, kItemText, reinterpret_cast<LPARAM>(destination));
    ExistingFile existing;
    int exists = ReadExistingFile(destination, &existing);
    if (record.shared) IncreaseSharedFileCount(destination, exists);
    FileAge age = exists ? PackageFileAge(block, existing) : FileAge::kNewer;
    ExistingFileChoice choice =
        OtherFileChoice(exists, record.overwrite, age, w->otherAnswer, AbortRequested());
    int write =
        choice == ExistingFileChoice::kWrite ||
        (choice == ExistingFileChoice::kAsk && Ask(destination, existing, block, &w->otherAnswer));
    if (write) {
      if (!WriteBlock(w, destination)) return 0;
    } else {
      Notify(*w, kBytesDone, block.uncompressedSize);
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
  Worker w = {static_cast<HWND>(page), 0, 0, 0, 0};
  InstallSession& s = Session();
  s.restartNeeded = ReadInteger(kSectionGeneral, kInfoNeedRestart, 0, s.files.installInfo) != 0;
  int ok = SourceFolderPass(&w) && OtherFilesPass(&w);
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
