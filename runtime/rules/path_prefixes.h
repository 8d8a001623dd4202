// The prefixes of a path or registry subkey that end before each backslash,
// the whole path being the last: "A\B\C" gives "A", "A\B" and "A\B\C". The
// runtime finds the first registry key that does not exist yet this way, and
// records every folder level below a shortcut location's first word.
#pragma once

namespace cg {

// The next prefix after *position (start with 0) into out (size bytes).
// Empty components (doubled or trailing backslashes) give no prefix of their
// own. Returns 1 with a prefix, 0 when there is none left or the prefix does
// not fit (out is then empty and the walk ends).
int NextPathPrefix(const char* path, unsigned* position, char* out, unsigned size);

}  // namespace cg
