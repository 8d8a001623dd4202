/*
 * Raises and lowers a file's use count, kept as a value named by its path under one machine-wide
 * registry key. Both directions read the stored value with its type, let the counting rules work
 * out the outcome, and then carry it out in the registry.
 */
#include <stdio.h>
#include <windows.h>

#include "runtime/install/shared_files.h"
#include "runtime/rules/shared_counts.h"
#include "runtime/system/system_keys.h"

namespace cg {

namespace {

RegistryData QueryCount(HKEY key, const char* path) {
  RegistryData data;
  DWORD type = 0;
  DWORD size = sizeof data.bytes;
  LONG status = RegQueryValueExA(key, path, 0, &type, data.bytes, &size);
  // A value too long for the buffer keeps its type and true size, so the
  // rules see that it cannot be read as a count.
  if (status != ERROR_SUCCESS && status != ERROR_MORE_DATA) {
    data.type = RegistryDataType::kMissing;
    data.size = 0;
    return data;
  }
  // Can exceed the buffer after ERROR_MORE_DATA, so it must be checked before the bytes are used.
  data.size = size;
  if (type == REG_SZ)
    data.type = RegistryDataType::kString;
  else if (type == REG_BINARY)
    data.type = RegistryDataType::kBinary;
  else if (type == REG_DWORD)
    data.type = RegistryDataType::kDword;
  else
    data.type = RegistryDataType::kOther;
  return data;
}

// Data typed neither string nor binary is written as REG_DWORD. The size must lie within the
// bytes, since that many are read from them.
int StoreCount(HKEY key, const char* path, const RegistryData& data) {
  DWORD type = REG_DWORD;
  if (data.type == RegistryDataType::kString)
    type = REG_SZ;
  else if (data.type == RegistryDataType::kBinary)
    type = REG_BINARY;
  return RegSetValueExA(key, path, 0, type, data.bytes, data.size) == ERROR_SUCCESS;
}

}  // namespace

int IncreaseSharedFileCount(const char* path, int fileExists) {
  if (path == 0 || path[0] == 0) return 0;
  HKEY key = 0;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kSharedDllsKey, 0, 0, REG_OPTION_NON_VOLATILE,
                      KEY_QUERY_VALUE | KEY_SET_VALUE, 0, &key, 0) != ERROR_SUCCESS)
    return 0;
  int written = StoreCount(key, path, IncreasedSharedCount(QueryCount(key, path), fileExists));
  RegCloseKey(key);
  return written;
}

int DecreaseSharedFileCount(const char* path) {
  if (path == 0 || path[0] == 0) return 0;
  HKEY key = 0;
  // Opened, not created: without the key there is no count to lower.
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSharedDllsKey, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key) !=
      ERROR_SUCCESS)
    return 0;
  SharedCountRelease release = ReleaseSharedCount(QueryCount(key, path));
  int mayDelete = 0;
  // The file may go only once its value is really gone; if the deletion fails, the result is 0.
  if (release.action == SharedCountAction::kDeleteValue)
    mayDelete = RegDeleteValueA(key, path) == ERROR_SUCCESS && release.mayDelete;
  else if (release.action == SharedCountAction::kWrite)
    StoreCount(key, path, release.newValue);
  RegCloseKey(key);
  return mayDelete;
}

}  // namespace cg
