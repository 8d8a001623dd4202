#include "runtime/start/temp_files.h"

#include "platform/file_system.h"
#include "runtime/rules/bounded_copy.h"

namespace cg {

namespace {

void TrimBackslashes(char* path) {
  unsigned length = TextBytes(path);
  while (length > 0 && path[length - 1] == '\\') path[--length] = 0;
}

int IsFolder(const char* path) {
  DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Creates every missing level of path (drive or share root assumed present).
void CreateFolders(const char* path) {
  char part[MAX_PATH];
  if (!CopyBounded(part, sizeof part, path)) return;
  for (unsigned i = 3; part[i]; ++i) {
    if (part[i] != '\\') continue;
    part[i] = 0;
    CreateDirectoryA(part, NULL);
    part[i] = '\\';
  }
  CreateDirectoryA(part, NULL);
}

}  // namespace

int FindTempFolder(char* folder, unsigned size) {
  static const char* const kVariables[] = {"TEMP", "TMP", 0};
  for (int i = 0; i < 3; ++i) {
    char value[MAX_PATH];
    DWORD length = kVariables[i] ? GetEnvironmentVariableA(kVariables[i], value, sizeof value)
                                 : GetWindowsDirectoryA(value, sizeof value);
    if (length == 0 || length >= sizeof value) continue;
    TrimBackslashes(value);
    const char* start = value;
    while (*start == ' ') ++start;
    if (*start == 0) continue;
    if (!IsFolder(value)) CreateFolders(value);
    if (IsFolder(value)) return CopyBounded(folder, size, value) ? 0 : -1;
  }
  return -1;
}

int CreateInstallTempFiles(InstallTempFiles* files) {
  files->sourceListFile = INVALID_HANDLE_VALUE;
  files->extractBuffer = 0;
  files->workFolder[0] = 0;
  PrivateFolder* folder = &files->folder;
  folder->path[0] = 0;
  folder->heldCount = 0;
  if (FindTempFolder(files->tempFolder, sizeof files->tempFolder) != 0 ||
      !CreatePrivateFolder(files->tempFolder, folder))
    return -1;
  const DWORD kRead = GENERIC_READ;
  const DWORD kShared = FILE_SHARE_READ | FILE_SHARE_WRITE;
  // The source file list is the run's own: read and written through its
  // handle alone.
  files->sourceListFile = CreatePrivateFile(folder, kSourceListName, GENERIC_READ | GENERIC_WRITE,
                                            FILE_SHARE_READ, files->sourceList);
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
  if (files->extractBuffer) HeapFree(GetProcessHeap(), 0, files->extractBuffer);
  files->extractBuffer = 0;
  // The source file list's handle is one of the folder's holds.
  files->sourceListFile = INVALID_HANDLE_VALUE;
  RemovePrivateFolder(&files->folder);
  files->installInfo[0] = files->uninstallRecord[0] = files->sourceList[0] = 0;
  files->endInstallInfo[0] = files->workFolder[0] = 0;
}

}  // namespace cg
