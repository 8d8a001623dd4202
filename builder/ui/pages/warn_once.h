// Warnings of the item dialogs that are shown at most once in a run of the
// builder, across projects: an author told once that relative or absolute
// places have their drawbacks does not need to hear it for every item.
#pragma once

namespace cg {
namespace ui {

enum class OnceWarning {
  kAbsoluteIniFile,
  kRelativeIniFile,
  kAbsoluteOtherFileFolder,
  kRelativeOtherFileFolder,
};

// True the first time it is asked for a warning in this run: the caller
// shows it now.
bool TakeOnceWarning(OnceWarning warning);

}  // namespace ui
}  // namespace cg
