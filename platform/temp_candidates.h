// The places each system offers as the temporary folder, in the order they
// are tried (used by TempFolder).
#pragma once

namespace cg {

// Candidate index into out: 1 when there is a value (maybe blank), 0 when
// the candidate is unset or does not fit, -1 past the last candidate.
int TempFolderCandidate(int index, char* out, unsigned size);

}  // namespace cg
