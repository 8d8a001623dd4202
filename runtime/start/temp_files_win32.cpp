#include "runtime/start/temp_files.h"

#include "platform/temp_files.h"
#include "platform/file_system.h"
#include "platform/path_rules.h"

namespace cg {

int CreateInstallTempFiles(InstallTempFiles* files) {
  files->sourceListFile = INVALID_HANDLE_VALUE;
  files->extractBuffer = 0;
  char* const names[] = {files->installInfo, files->uninstallRecord, files->sourceList,
                         files->endInstallInfo, files->workFolder};
  for (int i = 0; i < 5; ++i) names[i][0] = 0;
  if (!TempFolder(files->tempFolder, sizeof files->tempFolder)) return -1;
  int ok = 1;
  for (int i = 0; i < 5 && ok; ++i) ok = TempFileName(files->tempFolder, "_cg", names[i], MAX_PATH);
  // The names stay this run's; the empty files the system made go again.
  for (int i = 0; i < 5; ++i)
    if (names[i][0]) DeleteFileA(names[i]);
  if (ok) ok = CreateDirectoryA(files->workFolder, NULL) != 0;
  if (ok) {
    files->sourceListFile =
        CreateFileA(files->sourceList, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, NULL,
                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    ok = files->sourceListFile != INVALID_HANDLE_VALUE;
  }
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
  if (files->extractBuffer) HeapFree(GetProcessHeap(), 0, files->extractBuffer);
  files->extractBuffer = 0;
  if (files->installInfo[0]) DeleteFileA(files->installInfo);
  if (files->uninstallRecord[0]) DeleteFileA(files->uninstallRecord);
  if (files->sourceListFile != INVALID_HANDLE_VALUE) CloseHandle(files->sourceListFile);
  files->sourceListFile = INVALID_HANDLE_VALUE;
  if (files->sourceList[0]) DeleteFileA(files->sourceList);
  if (files->workFolder[0] && IsAbsolutePath(files->workFolder) && FolderExists(files->workFolder))
    FolderDeleteTree(files->workFolder);
  files->installInfo[0] = files->uninstallRecord[0] = files->sourceList[0] = 0;
  files->workFolder[0] = 0;
}

}  // namespace cg
