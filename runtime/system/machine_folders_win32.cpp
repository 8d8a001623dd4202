/*
 * Collects the machine's folders from Windows, the shell and the registry, with default paths
 * where a lookup finds nothing, and writes them into the caller's FolderValues. Later values build
 * on earlier ones: the Windows folder gives the drive, the drive's root is the default parent of
 * Program Files, and Program Files that of Common Files. Missing folders are created on the way,
 * but the caller gets no result back.
 */
#include "runtime/system/machine_folders.h"

#include <stdio.h>
#include <windows.h>
#include <shlobj.h>

#include "platform/file_system.h"
#include "platform/path_rules.h"
#include "platform/text_rules.h"
#include "settings/record_limits.h"

namespace cg {
namespace {

const char kCurrentVersionKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
const char kShellFoldersKey[] =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// A string value as stored (an expandable string is used unexpanded); 0
// when the key or value is missing, of another type or blank.
int ReadStringValue(HKEY root, const char* subkey, const char* name, char* out) {
  out[0] = 0;
  HKEY key;
  if (RegOpenKeyExA(root, subkey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return 0;
  DWORD type = 0;
  // The size goes in as the room in out. A longer value fails with ERROR_MORE_DATA and so counts
  // as missing instead of being used cut.
  DWORD size = kTextSize;
  LONG result = RegQueryValueExA(key, name, NULL, &type, (BYTE*)out, &size);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) {
    out[0] = 0;
    return 0;
  }
  out[kTextSize - 1] = 0;  // a value stored without its terminator
  RemoveTrailingBackslashes(out);
  return !IsBlank(out);
}

// The folder of the value, else the Windows value joined with fallbackName;
// created when missing (one level, the result not examined).
void ProgramFolder(const char* name, const char* base, const char* fallbackName, char* out) {
  if (!ReadStringValue(HKEY_LOCAL_MACHINE, kCurrentVersionKey, name, out)) {
    JoinPath(base, fallbackName, out, kTextSize);
  }
  if (!FolderExists(out)) FolderCreate(out);
}

// The shell's folder, else the value of the user's "Shell Folders" key.
int ShellFolder(int folderId, const char* valueName, char* out) {
  char path[MAX_PATH + 1];
  path[0] = 0;
  // FALSE keeps the shell from creating the folder during the lookup; FillMachineFolders does that
  // at its end through EnsureFolder.
  if (SHGetSpecialFolderPathA(NULL, path, folderId, FALSE) && !IsBlank(path)) {
    CopyBounded(out, kTextSize, path);
    RemoveTrailingBackslashes(out);
    return 1;
  }
  return ReadStringValue(HKEY_CURRENT_USER, kShellFoldersKey, valueName, out);
}

void EnsureFolder(const char* folder) {
  // Blank stands for a shell folder that was found nowhere, so there is nothing to create.
  if (!IsBlank(folder) && !FolderExists(folder)) CreateFolders(folder, NULL, NULL);
}

}  // namespace

void FillMachineFolders(FolderValues* values) {
  GetWindowsDirectoryA(values->winDir, kTextSize);
  RemoveTrailingBackslashes(values->winDir);
  GetSystemDirectoryA(values->winSysDir, kTextSize);
  RemoveTrailingBackslashes(values->winSysDir);
  DrivePart(values->winDir, values->winDrive, kTextSize);

  char driveRoot[kTextSize];
  CopyBounded(driveRoot, sizeof driveRoot, values->winDrive);
  AddBackslash(driveRoot, sizeof driveRoot);
  ProgramFolder("ProgramFilesDir", driveRoot, "Program Files", values->programFiles);
  // Must follow the call above: programFiles is the fallback parent here, and since only one level
  // is created, that parent has to exist first.
  ProgramFolder("CommonFilesDir", values->programFiles, "Common Files", values->commonFiles);

  ShellFolder(CSIDL_DESKTOPDIRECTORY, "Desktop", values->deskTop);
  ShellFolder(CSIDL_STARTMENU, "Start Menu", values->startMenu);
  ShellFolder(CSIDL_PROGRAMS, "Programs", values->programMenu);
  ShellFolder(CSIDL_STARTUP, "Startup", values->startupMenu);
  ShellFolder(CSIDL_SENDTO, "SendTo", values->sendTo);
  char appData[kTextSize];
  // The application data folder is only a step towards quickLaunch and is not kept in values. The
  // fallback below the Windows folder gives quickLaunch a full path even when both lookups fail.
  if (!ShellFolder(CSIDL_APPDATA, "AppData", appData)) {
    JoinPath(values->winDir, "Application Data", appData, sizeof appData);
  }
  JoinPath(appData, "Microsoft\\Internet Explorer\\Quick Launch", values->quickLaunch, kTextSize);

  EnsureFolder(values->deskTop);
  EnsureFolder(values->startMenu);
  EnsureFolder(values->programMenu);
  EnsureFolder(values->startupMenu);
  EnsureFolder(values->sendTo);
  EnsureFolder(values->quickLaunch);

  SYSTEMTIME today;
  GetLocalTime(&today);
  FormatInstallDate(today.wYear, today.wMonth, today.wDay, values->installDate, kTextSize);
}

}  // namespace cg
