// A shortcut file read back through the shell's own link object, as
// Explorer reads it when the user opens it.
#pragma once

#include <string>

namespace cg::test {

struct ShellLink {
  bool loaded = false;
  std::string target, arguments, workingFolder, iconFile;
  int iconIndex = -1;
};

// The calling thread must have COM initialised.
ShellLink ReadShellLink(const std::string& path);

}  // namespace cg::test
