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

int IsAbsolute(const char* path) {
  return (path[0] && path[1] == ':' && path[2] == '\\') || (path[0] == '\\' && path[1] == '\\');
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
  char* const names[] = {files->installInfo, files->uninstallRecord, files->sourceList,
                         files->endInstallInfo, files->workFolder};
  for (int i = 0; i < 5; ++i) names[i][0] = 0;
  if (FindTempFolder(files->tempFolder, sizeof files->tempFolder) != 0) return -1;
  int ok = 1;
  for (int i = 0; i < 5 && ok; ++i)
    ok = GetTempFileNameA(files->tempFolder, "_cg", 0, names[i]) != 0;
  // The names stay this run's; the empty files the system made go again.
  for (int i = 0; i < 5; ++i)
    if (names[i][0]) DeleteFileA(names[i]);
  if (ok) ok = CreateDirectoryA(files->workFolder, NULL) != 0;
  if (ok) {
    files->sourceListFile = CreateFileA(files->sourceList, GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ, NULL,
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
  if (files->workFolder[0] && IsAbsolute(files->workFolder) && IsFolder(files->workFolder))
    FolderDeleteTree(files->workFolder);
  files->installInfo[0] = files->uninstallRecord[0] = files->sourceList[0] = 0;
  files->workFolder[0] = 0;
}

}  // namespace cg
