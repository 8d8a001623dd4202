#include "runtime/uninstall/uninstaller.h"

#include <stdio.h>
#include <windows.h>

#include "container/block_names.h"
#include "container/package_reader.h"
#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "platform/temp_files.h"
#include "runtime/block_services.h"
#include "runtime/install/restart_replace.h"
#include "runtime/process/system_restart.h"
#include "runtime/rules/decimal_text.h"
#include "runtime/rules/uninstall_head.h"
#include "runtime/rules/uninstall_records.h"
#include "runtime/session/run_state.h"
#include "runtime/start/temp_files.h"
#include "runtime/system/system_keys.h"
#include "runtime/texts/uninstall_texts.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/wizard_picture.h"
#include "runtime/uninstall/uninstall_page.h"
#include "runtime/uninstall/uninstall_run.h"
#include "settings/profile.h"

namespace cg {

namespace {

UninstallRun& run = uninstallRun;

int Fail(const char* text) {
  ShowMessage(NULL, text, MB_OK | MB_ICONSTOP);
  return -1;
}

// Reads the head: 0, or the message that refuses the file.
const char* ReadHead(const char* path, UninstallHead* head) {
  unsigned char bytes[kUninstallHeadSize];
  int32_t count = 0;
  FileHandle file = FileOpenRead(path);
  if (file != kNoFile) {
    int32_t got;
    while (count < static_cast<int32_t>(sizeof bytes) &&
           (got = FileRead(file, bytes + count, sizeof bytes - count)) > 0)
      count += got;
    FileClose(file);
  }
  UninstallHeadRead read = DecodeUninstallHead(bytes, count < 0 ? 0 : count, head);
  if (read == UninstallHeadRead::kWrongSignature) return kTextUninstallWrongSignature;
  if (read == UninstallHeadRead::kTruncated) return kTextUninstallTruncated;
  return 0;
}

// The blocks: the record and the source file list into their temporary
// files, the wizard picture into memory. 0, or the message that refuses the
// file.
const char* ReadBlocks(const char* path, void* buffer, uint8_t** bitmap, uint32_t* bitmapSize) {
  PackageReader* reader = OpenPackage(path, kUninstallHeadSize);
  if (!reader) return kTextUninstallTruncated;
  const char* refusal = kTextUninstallTruncated;
  if (FirstVolumeLengthOk(reader) && BlockNameIs(reader, kBlockUninstallRecord) &&
      ExtractBlockToFile(reader, run.recordPath, buffer, kExtractBufferSize, 0, 0, 0) >= 0 &&
      NextBlock(reader) == kNextBlockOk && BlockNameIs(reader, kBlockSourceFileList) &&
      ExtractBlockToFile(reader, run.sourceListPath, buffer, kExtractBufferSize, 0, 0, 0) >= 0) {
    refusal = 0;
    // An installation without a wizard picture has no third block.
    NextBlockResult next = NextBlock(reader);
    if (next != kNextBlockEnd) {
      *bitmap = next == kNextBlockOk && BlockNameIs(reader, kBlockWizardBitmap)
                    ? LoadBlockToMemory(reader, 0, bitmapSize)
                    : 0;
      if (!*bitmap) ShowMessage(NULL, kTextUninstallNoBitmap, MB_OK | MB_ICONEXCLAMATION);
    }
  }
  ClosePackage(reader);
  return refusal;
}

// Everything the page and the worker need: 0, or the message that ends the
// uninstallation.
const char* Prepare(const char* path, uint8_t** bitmap, uint32_t* bitmapSize) {
  char* temp = run.tempFolder;
  if (!WindowsFolder(run.windowsFolder, kTextSize) || !TempFolder(temp, kTextSize))
    return kTextCantInitializeUninstall;
  JoinPath(run.windowsFolder, kWininitFile, run.wininit, kTextSize);
  // The record and the list are written by name, the handled-files list
  // through its handle alone; the information file comes later.
  const DWORD kShared = FILE_SHARE_READ | FILE_SHARE_WRITE;
  HANDLE handled = INVALID_HANDLE_VALUE;
  if (!CreatePrivateFolder(temp, &run.folder) ||
      CreatePrivateFile(&run.folder, kUninstallRecordName, GENERIC_READ, kShared, run.recordPath) ==
          INVALID_HANDLE_VALUE ||
      CreatePrivateFile(&run.folder, kSourceListName, GENERIC_READ, kShared, run.sourceListPath) ==
          INVALID_HANDLE_VALUE ||
      (handled = CreatePrivateFile(&run.folder, kHandledListName, GENERIC_READ | GENERIC_WRITE,
                                   FILE_SHARE_READ, run.handledPath)) == INVALID_HANDLE_VALUE ||
      !JoinPath(run.folder.path, kWaitingInfoName, run.sparePath, kTextSize))
    return kTextCantInitializeUninstall;
  run.handled = reinterpret_cast<FileHandle>(handled);
  void* buffer = HeapAlloc(GetProcessHeap(), 0, kExtractBufferSize);
  if (!buffer) return kTextUninstallTruncated;
  const char* refusal = ReadBlocks(path, buffer, bitmap, bitmapSize);
  HeapFree(GetProcessHeap(), 0, buffer);
  if (refusal) return refusal;
  run.cursor.recordPath = run.recordPath;
  run.cursor.sourceList = FileOpenRead(run.sourceListPath);
  if (run.cursor.sourceList == kNoFile) return kTextCantInitializeUninstall;
  run.uninstallType = ReadInteger(kSectionGeneral, kRecordUninstallType, 0, run.recordPath);
  ReadRecordCounts(&run.cursor);
  return 0;
}

void CleanUp(uint8_t* bitmap) {
  SetWizardPicture(0, 0);
  FreeBlockMemory(bitmap);
  if (run.cursor.sourceList != kNoFile) FileClose(run.cursor.sourceList);
  // The handled-files list goes with the folder's holds.
  run.handled = kNoFile;
  RemovePrivateFolder(&run.folder);
}

}  // namespace

int RunUninstall(const char* uninstallInfoPath) {
  ZeroMemory(&run, sizeof run);
  run.cursor.sourceList = run.handled = kNoFile;
  run.spare = INVALID_HANDLE_VALUE;
  run.ntFamily = IsNtFamily();
  if (!FileExists(uninstallInfoPath)) return Fail(kTextNoUninstallInfo);
  UninstallHead head;
  const char* refusal = ReadHead(uninstallInfoPath, &head);
  if (refusal) return Fail(refusal);

  CopyBounded(run.title, kTextSize, head.title);
  SetLanguage(head.english);
  char caption[kTextSize];
  CopyBounded(caption, sizeof caption, head.title);
  AppendBounded(caption, sizeof caption, PickText(kTextUninstallSuffix, Language()));
  SetWindowTitle(caption);
  char question[3 * kTextSize];
  wsprintfA(question, PickText(kTextConfirmUninstall, Language()), head.title);
  if (ShowMessage(NULL, question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) return 0;
  if (head.english) {
    CopyBounded(caption, sizeof caption, kTextUninstallationOf);
    AppendBounded(caption, sizeof caption, head.title);
    SetWindowTitle(caption);
  }

  uint8_t* bitmap = 0;
  uint32_t bitmapSize = 0;
  refusal = Prepare(uninstallInfoPath, &bitmap, &bitmapSize);
  // The information file waits in the temp folder, so that the install
  // folder can be emptied; it comes back when the uninstallation stops.
  if (!refusal) {
    SetFileAttributesA(uninstallInfoPath, FILE_ATTRIBUTE_NORMAL);
    if (!FileMove(uninstallInfoPath, run.sparePath, 0)) {
      SetFileAttributesA(uninstallInfoPath, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
      refusal = kTextCantInitializeUninstall;
    } else if ((run.spare = HoldPrivateFile(&run.folder, run.sparePath)) == INVALID_HANDLE_VALUE) {
      // Held while it waits, so that what comes back is what went. What
      // cannot be held (a link put in its place) is never moved back.
      refusal = kTextCantInitializeUninstall;
    }
  }
  if (refusal) {
    CleanUp(bitmap);
    return Fail(refusal);
  }
  SetWizardPicture(bitmap, bitmapSize);
  int done = ShowUninstallPage();
  ReleasePrivateFile(&run.folder, run.spare);
  if (done) {
    DeleteFileA(run.sparePath);
  } else if (FileMove(run.sparePath, uninstallInfoPath, 0)) {
    SetFileAttributesA(uninstallInfoPath, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
  } else {
    // Rather than go with the private folder it stays in the temp folder.
    char kept[kTextSize];
    if (TempFileName(run.tempFolder, kPrivateFolderPrefix, kept, sizeof kept))
      FileMove(run.sparePath, kept, 1);
  }
  CleanUp(bitmap);
  if (run.rebootRequested) RestartSystem();
  return 0;
}

int RunUninstallCleanup(const char* productTitle) {
  char windows[kTextSize];
  if (GetWindowsDirectoryA(windows, sizeof windows) && !IsNtFamily()) {
    char backup[kTextSize];
    if (JoinPath(windows, kWininitBackup, backup, sizeof backup)) DeleteFileA(backup);
  }
  // A blank title would name the Uninstall key of every program.
  HKEY uninstall;
  if (IsBlank(productTitle) || RegOpenKeyExA(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_ALL_ACCESS,
                                             &uninstall) != ERROR_SUCCESS)
    return 0;
  HKEY key;
  if (RegOpenKeyExA(uninstall, productTitle, 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
    DWORD count = 0;
    DWORD size = sizeof count;
    RegQueryValueExA(key, kUninstallFolderCountValue, NULL, NULL, reinterpret_cast<BYTE*>(&count),
                     &size);
    for (DWORD i = 1; i <= count; ++i) {
      char name[16];
      char folder[kTextSize];
      FormatUnsigned(i, name, sizeof name);
      size = sizeof folder;
      if (RegQueryValueExA(key, name, NULL, NULL, reinterpret_cast<BYTE*>(folder), &size) ==
          ERROR_SUCCESS) {
        folder[kTextSize - 1] = 0;
        RemoveFolderChecked(folder);
      }
    }
    RegCloseKey(key);
    RegDeleteKeyA(uninstall, productTitle);
  }
  RegCloseKey(uninstall);
  return 0;
}

}  // namespace cg
