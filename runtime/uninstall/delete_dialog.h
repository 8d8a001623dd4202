// The delete dialog of the uninstaller: asks about one file, shared by other
// programs or not made by the installation, with an answer for all further
// files of the same kind.
#pragma once

namespace cg {

enum class DeleteQuestion {
  kMayBeShared,  // an other file of the installation; its answer is the shared answer
  kNotMadeHere,  // found in a folder being removed; the not-made answer
};

// Shows the dialog owned by the uninstall page. 1 to delete path, 0 to keep
// it (also after the user chose to abort, which sets the abort flag).
int AskDeleteFile(const char* path, DeleteQuestion question);

}  // namespace cg
