#include "runtime/system/setup_entries.h"

#include <stdio.h>
#include <windows.h>

#include "platform/path_rules.h"
#include "platform/text_rules.h"
#include "runtime/system/system_keys.h"
#include "settings/record_limits.h"

namespace cg {
namespace {

constexpr unsigned kCommandSize = 3 * kTextSize;

// A command that does not fit is not stored cut: it would start the wrong
// file or nothing at all.
int FormatCommand(const char* program, const char* mode, const char* path, char* out) {
  return QuoteText(program, out, kCommandSize) && AppendBounded(out, kCommandSize, mode) &&
         AppendBounded(out, kCommandSize, path);
}

int SetString(HKEY key, const char* name, const char* text) {
  return RegSetValueExA(key, name, 0, REG_SZ, (const BYTE*)text, TextBytes(text) + 1) ==
         ERROR_SUCCESS;
}

// The title's key below parent, created for setting values; 0 when the
// title is blank, so that nothing is written into the parent itself.
HKEY CreateTitleKey(const char* parent, const char* title) {
  if (IsBlank(title)) return NULL;
  char subkey[2 * kTextSize];
  CopyBounded(subkey, sizeof subkey, parent);
  AppendBounded(subkey, sizeof subkey, "\\");
  if (!AppendBounded(subkey, sizeof subkey, title)) return NULL;
  HKEY key;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, subkey, 0, NULL, 0, KEY_SET_VALUE, NULL, &key, NULL) !=
      ERROR_SUCCESS) {
    return NULL;
  }
  return key;
}

}  // namespace

void RemoveEarlierEntries(const char* title) {
  // A blank title would name the RunOnce key's default value and the whole
  // uninstall key of every program.
  if (IsBlank(title)) return;
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRunOnceKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
    RegDeleteValueA(key, title);
    RegCloseKey(key);
  }
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
    RegDeleteKeyA(key, title);
    RegCloseKey(key);
  }
}

int WriteUninstallEntry(const char* title, const char* displayName, const char* runtimeCopy,
                        const char* uninstallInfoPath) {
  char command[kCommandSize];
  if (!FormatCommand(runtimeCopy, " -U", uninstallInfoPath, command)) return 0;
  HKEY key = CreateTitleKey(kUninstallKey, title);
  if (!key) return 0;
  int ok = SetString(key, kDisplayNameValue, displayName) &&
           SetString(key, kUninstallStringValue, command);
  RegCloseKey(key);
  return ok;
}

int WriteRunOnceEntry(const char* title, const char* runtimeCopy, const char* endInstallPath) {
  char command[kCommandSize];
  if (IsBlank(title) || !FormatCommand(runtimeCopy, " -i", endInstallPath, command)) return 0;
  HKEY key;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kRunOnceKey, 0, NULL, 0, KEY_SET_VALUE, NULL, &key,
                      NULL) != ERROR_SUCCESS) {
    return 0;
  }
  int ok = SetString(key, title, command);
  RegCloseKey(key);
  return ok;
}

}  // namespace cg
