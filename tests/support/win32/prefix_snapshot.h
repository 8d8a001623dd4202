// What an installation may change on the machine, taken before and after
// so that a test can show the uninstaller left the machine as it was: the
// files of drive C (path, size, attributes) and the registry below the
// usual roots (key paths, value names, types and data).
#pragma once

#include <set>
#include <string>
#include <vector>

namespace cg::test {

struct PrefixSnapshot {
  std::set<std::string> files;     // "C:\path|size|attributes"; folders end in "\"
  std::set<std::string> registry;  // "ROOT\key" and "ROOT\key:name=type:data"
};

struct RegistryTree {
  void* root;  // HKEY
  std::string rootName;
  std::string subkey;
};

// The registry trees an installation touches: the machine's
// Software\Microsoft\Windows\CurrentVersion (uninstall entries, RunOnce, shared-file counts),
// the Session Manager's pending renames, and both roots' "Software\<tests>".
std::vector<RegistryTree> InstallationRegistryTrees(const std::string& testsKey);

// Folders below skipFolders (their own paths, any case) are left out: the
// test's scratch folder, the temp folders.
PrefixSnapshot TakePrefixSnapshot(const std::vector<std::string>& skipFolders,
                                  const std::vector<RegistryTree>& trees);

// Lines that are only in before ("- ...") or only in after ("+ ..."), in
// order: empty when the two are the same.
std::vector<std::string> SnapshotDifferences(const PrefixSnapshot& before,
                                             const PrefixSnapshot& after);

}  // namespace cg::test
