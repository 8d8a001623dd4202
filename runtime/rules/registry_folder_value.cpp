/*
 * Finds a default install folder by parsing the registry folder form, reading the named value
 * through the host's callbacks and joining the folder found with the sub path. When a step on the
 * registry side fails, the form's fallback folder is used instead, and fromRegistry stays 0.
 */
#include "runtime/rules/registry_folder_value.h"

#include "platform/path_rules.h"
#include "runtime/rules/install_records.h"
#include "settings/registry_folder.h"

namespace cg {

namespace {

// The folder the registry value names, joined with the sub path; 0 when the
// value leads nowhere.
int FolderFromValue(const RegistryFolder& parts, int rootCode, const RegistryFolderHost& host,
                    char* out) {
  char value[kTextSize];
  if (!host.readString(host.context, rootCode, parts.subkey, parts.valueName, value, sizeof value))
    return 0;
  if (IsBlank(value)) return 0;
  char expanded[kTextSize];
  // If the expansion fails, the value is tried as it was read, so a plain path still works.
  if (!host.expandEnvironment(host.context, value, expanded, sizeof expanded))
    CopyBounded(expanded, sizeof expanded, value);
  char folder[kTextSize];
  if (!NormaliseFolder(expanded, folder, sizeof folder) || folder[0] == '\0') return 0;
  if (host.folderExists(host.context, folder))
    return JoinPath(folder, parts.subPath, out, kTextSize);
  // A value may name a file: for "C:\App\run.exe" the sub path is joined to the file's folder.
  if (host.fileExists(host.context, folder)) {
    char parent[kTextSize];
    return FolderPart(folder, parent, sizeof parent) && parent[0] != '\0' &&
           JoinPath(parent, parts.subPath, out, kTextSize);
  }
  return 0;
}

}  // namespace

RegistryFolderResult EvaluateRegistryFolder(const char* form, const RegistryFolderHost& host) {
  RegistryFolderResult result;
  result.parsed = 0;
  result.fromRegistry = 0;
  result.folder[0] = '\0';
  result.browseSuffix[0] = '\0';
  RegistryFolder parts;
  if (!ParseRegistryFolder(form, &parts)) return result;
  result.parsed = 1;
  // The install information file holds the root as its number; a name
  // (HKLM) is taken as well.
  int rootCode = RootCodeOfField(parts.root);
  if (rootCode < 0) rootCode = RegistryRootCode(parts.root);
  // A join that fails counts as no folder, so control goes on to the fallback, which is then
  // copied into the same result.folder.
  if (rootCode >= 0 && parts.subkey[0] != '\0' &&
      FolderFromValue(parts, rootCode, host, result.folder)) {
    result.fromRegistry = 1;
    CopyBounded(result.browseSuffix, kTextSize, parts.subPath);
    return result;
  }
  CopyBounded(result.folder, kTextSize, parts.fallback);
  return result;
}

}  // namespace cg
