/*
 * Evaluates a registry folder form through a table of callbacks that supply this machine's
 * registry strings, environment expansion and file checks. The registry and expansion callbacks
 * return 0 when they cannot deliver a complete text.
 */
#include <stdio.h>
#include <windows.h>

#include "platform/file_system.h"
#include "runtime/wizard/install_folder.h"

namespace cg {

namespace {

int ReadString(void*, int rootCode, const char* subkey, const char* valueName, char* out,
               unsigned size) {
  static const HKEY kRoots[] = {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE,
                                HKEY_USERS};
  if (rootCode < 0 || rootCode > 3) return 0;
  HKEY key;
  if (RegOpenKeyExA(kRoots[rootCode], subkey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return 0;
  DWORD type = 0;
  // One byte is held back for the terminator: with size 260 at most 259 bytes are read, and the
  // zero lands at out[259] at the latest. A longer value fails the query and gives 0.
  DWORD bytes = size - 1;
  LONG status = RegQueryValueExA(key, valueName, NULL, &type, reinterpret_cast<BYTE*>(out), &bytes);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return 0;
  out[bytes < size ? bytes : size - 1] = 0;  // a value stored without its terminator
  return 1;
}

int Expand(void*, const char* text, char* out, unsigned size) {
  DWORD needed = ExpandEnvironmentStringsA(text, out, size);
  // The count includes the terminator; one above size means that the expanded text did not fit.
  return needed != 0 && needed <= size;
}

int Folder(void*, const char* path) { return FolderExists(path); }
int File(void*, const char* path) { return FileExists(path); }

}  // namespace

RegistryFolderResult EvaluateRegistryFolderHere(const char* form) {
  RegistryFolderHost host = {0, ReadString, Expand, Folder, File};
  return EvaluateRegistryFolder(form, host);
}

}  // namespace cg
