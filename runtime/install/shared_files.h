// The use counts of shared files in the registry, as the installer raises
// them and the uninstaller lowers them. The counting rules themselves are in
// runtime/rules/shared_counts.h.
#pragma once

namespace cg {

// Counts one more use of the file at path (its full path names the value).
// fileExists: a file is already at path before this installation writes
// it. 1 when the count was written; 0 when the key cannot be opened or
// created or the value cannot be set, which never stops an installation.
int IncreaseSharedFileCount(const char* path, int fileExists);

// Counts one use less. 1 when the count reached zero (its value is deleted)
// and the file may be removed from the disk; 0 when others still use it,
// when the key or the value is missing, or when the value holds no count.
int DecreaseSharedFileCount(const char* path);

}  // namespace cg
