// The end-install information file: what the finish page needs (the title,
// the language, the program group, the program to run and the document to
// show), and, when the installation waits for a restart, the RunOnce entry
// that brings the runtime copy back with it and the wizard bitmap it will
// show then. Works on Session().
#pragma once

namespace cg {

// Writes the keys into Session().files.endInstallInfo. With a restart
// needed it also copies the wizard bitmap and then the finished file into
// the after-restart folder, writes the RunOnce entry for that copy, and
// lists both copies as source files, so that the uninstaller removes them
// should they outlive the restart. 1, or 0 when the entry, a copy or the
// file could not be written.
int WriteEndInstallInformation();

}  // namespace cg
