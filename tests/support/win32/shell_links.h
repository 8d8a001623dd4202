// Shortcut files read back through the shell's own link object, as the
// shell reads them: what a test checks of a shortcut an installation made.
#pragma once

#include <string>

namespace cg::test {

struct ShellLinkFields {
  std::string target, arguments, workingFolder, iconFile;
  int iconIndex = -1;
};

// False when the file cannot be loaded as a shortcut.
bool ReadShellLink(const std::string& path, ShellLinkFields* fields);

}  // namespace cg::test
