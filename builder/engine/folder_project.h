// A folder named on the builder's command line (or given to cgbuild
// --from-folder) becomes the temporary project: the fields it fills in.
#pragma once

#include <functional>
#include <string>

namespace cg {

struct FolderProjectFields {
  std::string title;
  std::string sourceFolder;
  std::string installFolder;
  std::string outputFolder;  // empty when no place was found
  std::string fileName;
};

// From the command-line text: blanks and one enclosing pair of double
// quotes removed. A drive root is titled by its letter and built onto the
// first other fixed drive from C to Z; any other folder is titled by its
// last name and built into its parent folder. isFixedDrive tells whether a
// root such as "D:\" is a fixed disk.
FolderProjectFields FieldsForFolder(const std::string& commandLine,
                                    const std::function<bool(const std::string&)>& isFixedDrive);

}  // namespace cg
