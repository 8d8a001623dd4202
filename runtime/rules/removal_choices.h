// What the uninstaller and the rollback of an aborted installation do with a
// file they find. Answers are the answer-for-all of the delete dialog's
// variant: 0 ask, 1 delete all, -1 keep all.
#pragma once

namespace cg {

enum class RemovalChoice {
  kDelete,
  kAsk,  // show the delete dialog, whose answer decides
  kKeep,
};

// An other file of the uninstall record that exists. mayDelete is what the
// shared-files count allowed (always 1 for a file that is not shared): a file
// that other programs still count is never deleted, whatever the code or
// the answer. Uninstall code 0 asks (or follows the answer), 1 deletes, any
// other code leaves the file.
RemovalChoice OtherFileRemoval(int uninstallCode, int mayDelete, int sharedAnswer);

// The same file when an aborted installation is undone: only a file that the
// installation wrote new, whose code is 0 or 1 and whose count allows it.
RemovalChoice RollbackRemoval(int exists, int uninstallCode, int mayDelete, int replacedExisting);

// A file found in a folder the uninstaller cannot remove, which the
// installation did not make. UninstallType 1 deletes such files, 0 asks (or
// follows the answer), 2 and any other type leave them.
RemovalChoice LeftoverFileRemoval(int uninstallType, int notMadeAnswer);

// The delete dialog's check box toggles the answer between 0 and 1; when
// the dialog ends, an answer that is not 0 becomes 1 for yes and -1 for no.
void ToggleNoMoreQuery(int* answer);
void RememberDeleteAnswer(int* answer, int deleteChosen);

}  // namespace cg
