/*
 * Reads and cleans up one registry value that holds a server's path. ForgetServer deletes the
 * value only while RegisteredServer returns the caller's path, then tries the inner key before the
 * outer one, which counts as empty only once its subkey is gone.
 */
#include "tests/win/runtime_worker/server_record.h"

#include <stdio.h>
#include <windows.h>

namespace cg {
namespace test {

namespace {

const char kParentKey[] = "Software\\CargomakerTest";
const char kServerKey[] = "Software\\CargomakerTest\\Server";

// Deletes the key only when it holds neither values nor subkeys.
void DeleteIfEmpty(const char* name) {
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, name, 0, KEY_QUERY_VALUE, &key)) return;
  // Starting from 1 makes a failed query look like a key in use, so the key stays.
  DWORD subkeys = 1, values = 1;
  RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr,
                   nullptr, nullptr, nullptr);
  RegCloseKey(key);
  if (subkeys == 0 && values == 0) RegDeleteKeyA(HKEY_CURRENT_USER, name);
}

}  // namespace

std::string RegisteredServer() {
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kServerKey, 0, KEY_QUERY_VALUE, &key)) return "";
  char value[MAX_PATH] = "";
  // The byte held back stays zero and ends the string even when the stored data has no terminator.
  DWORD size = sizeof value - 1;
  RegQueryValueExA(key, "DllRegisterServer", nullptr, nullptr, reinterpret_cast<BYTE*>(value),
                   &size);
  RegCloseKey(key);
  return value;
}

void ForgetServer(const std::string& path) {
  HKEY key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kServerKey, 0, KEY_SET_VALUE, &key) == 0) {
    if (RegisteredServer() == path) RegDeleteValueA(key, "DllRegisterServer");
    RegCloseKey(key);
  }
  DeleteIfEmpty(kServerKey);
  DeleteIfEmpty(kParentKey);
}

}  // namespace test
}  // namespace cg
