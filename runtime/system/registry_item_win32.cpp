#include "runtime/system/registry_item.h"

#include <stdio.h>
#include <windows.h>

#include "runtime/rules/registry_values.h"

namespace cg {
namespace {

HKEY RootKey(int rootCode) {
  switch (rootCode) {
    case 0:
      return HKEY_CLASSES_ROOT;
    case 1:
      return HKEY_CURRENT_USER;
    case 2:
      return HKEY_LOCAL_MACHINE;
    case 3:
      return HKEY_USERS;
  }
  return NULL;
}

// The first prefix of the subkey (ending before a backslash, the whole
// subkey last) that cannot be opened; 0 when every level exists.
int FirstMissingKey(HKEY root, const char* subkey, char* out, unsigned size) {
  for (unsigned end = 0;; ++end) {
    if (subkey[end] != '\\' && subkey[end] != 0) continue;
    if (end > 0) {
      if (!CopyBoundedPart(out, size, subkey, end)) return 0;
      HKEY key;
      if (RegOpenKeyExA(root, out, 0, KEY_READ, &key) != ERROR_SUCCESS) return 1;
      RegCloseKey(key);
    }
    if (subkey[end] == 0) return 0;
  }
}

// The unnamed value exists when an enumeration of the key finds a value
// with an empty name; a named one when it can be queried.
int ValueExists(HKEY key, const char* name) {
  if (name[0]) return RegQueryValueExA(key, name, NULL, NULL, NULL, NULL) == ERROR_SUCCESS;
  char valueName[kTextSize];
  for (DWORD index = 0;; ++index) {
    DWORD nameSize = sizeof valueName;
    LONG result = RegEnumValueA(key, index, valueName, &nameSize, NULL, NULL, NULL, NULL);
    if (result == ERROR_NO_MORE_ITEMS) return 0;
    if (result == ERROR_SUCCESS && valueName[0] == 0) return 1;
  }
}

int WriteValue(HKEY key, const RegistryRecord& item, const FolderValues& values) {
  if (item.kind == RegistryValueKind::kString) {
    char text[kTextSize];
    CopyBounded(text, sizeof text, item.value);
    ExpandFolderWords(text, sizeof text, values);
    return RegSetValueExA(key, item.valueName, 0, REG_SZ, (const BYTE*)text, TextBytes(text) + 1) ==
           ERROR_SUCCESS;
  }
  if (item.kind == RegistryValueKind::kDword) {
    // A text that holds no number is refused rather than stored as
    // whatever the parse left behind.
    DwordValue number = ParseDwordValue(item.value);
    if (!number.ok) return 0;
    DWORD data = number.value;
    return RegSetValueExA(key, item.valueName, 0, REG_DWORD, (const BYTE*)&data, sizeof data) ==
           ERROR_SUCCESS;
  }
  BinaryValue bytes = ParseBinaryValue(item.value);
  if (!bytes.ok) return 0;
  return RegSetValueExA(key, item.valueName, 0, REG_BINARY, bytes.bytes, bytes.size) ==
         ERROR_SUCCESS;
}

}  // namespace

int InstallRegistryItem(const RegistryRecord& item, const FolderValues& values,
                        const ChangeLog& log) {
  HKEY root = RootKey(item.rootCode);
  if (!root) return 0;

  char missing[kTextSize];
  if (FirstMissingKey(root, item.subkey, missing, sizeof missing) && !item.keepAtUninstall) {
    char entry[kRegistrySubKeyEntrySize];
    wsprintfA(entry, "%d,%s", item.rootCode, missing);
    NoteChange(log, UninstallList::kRegistrySubKey, entry);
  }

  HKEY key;
  if (RegCreateKeyExA(root, item.subkey, 0, NULL, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, NULL, &key,
                      NULL) != ERROR_SUCCESS) {
    return 0;
  }
  int ok = 1;
  if (item.kind != RegistryValueKind::kKeyOnly) {
    if (!(item.keepExisting && ValueExists(key, item.valueName))) {
      ok = WriteValue(key, item, values);
    }
    if (!item.keepAtUninstall) {
      char entry[kThreeFieldEntrySize];
      wsprintfA(entry, "%s,%s,%s", item.rootText, item.subkey, item.valueName);
      NoteChange(log, UninstallList::kRegistryValue, entry);
    }
  }
  RegCloseKey(key);
  return ok;
}

}  // namespace cg
