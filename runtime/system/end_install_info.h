// The end-install information file: what the finish page needs (the title,
// the language, the program group, the program to run and the document to
// show), and, when the installation waits for a restart, the RunOnce entry
// that brings the runtime copy back with it and the wizard bitmap it will
// show then. Works on Session().
#pragma once

#include "settings/install_info_keys.h"

namespace cg {

// The file is a profile file of the install information's sections and
// keys: [General] Title and Language, [Window] WizardStamp, [Run]
// RunAppPath, RunAppArg and AllowCancelRunApp, [Info] PostInfoPath and
// AllowCancelPostInfo, paths expanded for this machine. Beside them:
// [General] the program group's folder, to be opened at the end.
inline constexpr char kEndInfoProgramGroupFolder[] = "ProgramGroupFolder";
// [Window] the copy of the wizard bitmap that the finish page shows after
// the restart.
inline constexpr char kEndInfoWizardBitmap[] = "WizardBitmap";

// Writes the keys into Session().files.endInstallInfo. With a restart
// needed it also writes the RunOnce entry and a temporary copy of the wizard
// bitmap, and lists that copy and the file itself as source files, so that
// the uninstaller removes them should they outlive the restart. 1, or 0 when
// the entry, the bitmap copy or the file could not be written.
int WriteEndInstallInformation();

}  // namespace cg
