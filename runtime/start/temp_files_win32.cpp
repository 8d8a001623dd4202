/*
 * Makes all of a run's temporary files inside one private folder and takes them away again
 * together. The folder's list of holds owns the handles, so creation can stop at the first failure
 * and leave the undoing to the removal routine, which copes with a half-filled structure.
 */
#include "runtime/start/temp_files.h"

#include "platform/file_system.h"
#include "platform/temp_files.h"

namespace cg {

int CreateInstallTempFiles(InstallTempFiles* files) {
  // Set before the first step that can fail, so that removal finds neither a stray handle nor a
  // stray buffer.
  files->sourceListFile = INVALID_HANDLE_VALUE;
  files->extractBuffer = 0;
  files->workFolder[0] = 0;
  PrivateFolder* folder = &files->folder;
  folder->path[0] = 0;
  folder->heldCount = 0;
  if (!TempFolder(files->tempFolder, sizeof files->tempFolder) ||
      !CreatePrivateFolder(files->tempFolder, folder))
    return -1;
  const DWORD kRead = GENERIC_READ;
  const DWORD kShared = FILE_SHARE_READ | FILE_SHARE_WRITE;
  // The source file list is the run's own: read and written through its
  // handle alone.
  files->sourceListFile = CreatePrivateFile(folder, kSourceListName, GENERIC_READ | GENERIC_WRITE,
                                            FILE_SHARE_READ, files->sourceList);
  // The chain stops at the first failure. With the folder itself, these entries take six of the
  // eight holds; the three profile files' handles are kept there alone.
  int ok = files->sourceListFile != INVALID_HANDLE_VALUE &&
           CreatePrivateFile(folder, kInstallInfoName, kRead, kShared, files->installInfo) !=
               INVALID_HANDLE_VALUE &&
           CreatePrivateFile(folder, kUninstallRecordName, kRead, kShared,
                             files->uninstallRecord) != INVALID_HANDLE_VALUE &&
           CreatePrivateFile(folder, kEndInstallInfoName, kRead, kShared, files->endInstallInfo) !=
               INVALID_HANDLE_VALUE &&
           CreatePrivateSubfolder(folder, kWorkFolderName, files->workFolder);
  if (ok) {
    files->extractBuffer = HeapAlloc(GetProcessHeap(), 0, kExtractBufferSize);
    ok = files->extractBuffer != 0;
  }
  if (!ok) {
    RemoveInstallTempFiles(files);
    return -1;
  }
  return 0;
}

void RemoveInstallTempFiles(InstallTempFiles* files) {
  // Null when creation failed before the allocation, or on a second call.
  if (files->extractBuffer) HeapFree(GetProcessHeap(), 0, files->extractBuffer);
  files->extractBuffer = 0;
  // The source file list's handle is one of the folder's holds.
  files->sourceListFile = INVALID_HANDLE_VALUE;
  RemovePrivateFolder(&files->folder);
  files->installInfo[0] = files->uninstallRecord[0] = files->sourceList[0] = 0;
  files->endInstallInfo[0] = files->workFolder[0] = 0;
}

}  // namespace cg
