// The end-install information file: what the finish page needs (the title,
// the language, the program group, the program to run and the document to
// show), and, when the installation waits for a restart, the RunOnce entry
// that brings the runtime copy back with it and the wizard bitmap it will
// show then. Works on Session().
#pragma once

namespace cg {

// Writes the keys into Session().files.endInstallInfo. With a restart
// needed it also writes the RunOnce entry and a temporary copy of the wizard
// bitmap, and lists that copy and the file itself as source files, so that
// the uninstaller removes them should they outlive the restart. 1, or 0 when
// the entry, the bitmap copy or the file could not be written.
int WriteEndInstallInformation();

}  // namespace cg
