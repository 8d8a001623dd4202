// The system's list of moves at the next restart (Session Manager
// PendingFileRenameOperations), read back for the tests and put back as it
// was afterwards, so the prefix keeps no request of a test.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace cg {

class PendingRenames {
 public:
  PendingRenames();   // remembers the list
  ~PendingRenames();  // puts it back
  // Whether the list holds the pair source, target (case ignored).
  bool HasPair(const std::string& source, const std::string& target) const;

 private:
  std::vector<std::string> Strings() const;
  bool hadValue_ = false;
  std::vector<BYTE> saved_;
};

}  // namespace cg
