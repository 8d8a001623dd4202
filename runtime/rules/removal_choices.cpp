/*
 * Decides whether a file is deleted, kept or asked about, from uninstall codes, the shared-count
 * permission and the answer-for-all. The last two functions maintain that answer while the delete
 * dialog is used.
 */
#include "runtime/rules/removal_choices.h"

namespace cg {

namespace {

RemovalChoice ByAnswer(int answer) {
  if (answer == 1) return RemovalChoice::kDelete;
  if (answer == 0) return RemovalChoice::kAsk;
  return RemovalChoice::kKeep;
}

}  // namespace

RemovalChoice OtherFileRemoval(int uninstallCode, int mayDelete, int sharedAnswer) {
  if (!mayDelete) return RemovalChoice::kKeep;
  if (uninstallCode == 0) return ByAnswer(sharedAnswer);
  if (uninstallCode == 1) return RemovalChoice::kDelete;
  return RemovalChoice::kKeep;
}

RemovalChoice RollbackRemoval(int exists, int uninstallCode, int mayDelete, int replacedExisting) {
  if (exists && (uninstallCode == 0 || uninstallCode == 1) && mayDelete && !replacedExisting)
    return RemovalChoice::kDelete;
  return RemovalChoice::kKeep;
}

RemovalChoice LeftoverFileRemoval(int uninstallType, int notMadeAnswer) {
  if (uninstallType == 1) return RemovalChoice::kDelete;
  if (uninstallType == 0) return ByAnswer(notMadeAnswer);
  return RemovalChoice::kKeep;
}

// A stored -1 also turns into 0 here, not into 1.
void ToggleNoMoreQuery(int* answer) { *answer = *answer == 0 ? 1 : 0; }

void RememberDeleteAnswer(int* answer, int deleteChosen) {
  // An answer of 0 stays 0, so the choice made covers this file alone and the next one is asked
  // about again.
  if (*answer != 0) *answer = deleteChosen ? 1 : -1;
}

}  // namespace cg
