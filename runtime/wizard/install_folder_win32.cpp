#include <stdio.h>
#include <windows.h>

#include "runtime/wizard/install_folder.h"
#include "platform/drive_type.h"
#include "platform/path_rules.h"
#include "runtime/session/install_session.h"
#include "runtime/wizard/wizard_state.h"
#include "settings/install_info_keys.h"
#include "settings/profile.h"
#include "settings/registry_folder.h"

namespace cg {

void DefaultInstallFolder(char* out) {
  InstallSession& session = Session();
  char* suffix = Wizard().browseSuffix;
  suffix[0] = 0;
  ReadText(kSectionGeneral, kInfoDefInstallFolder, "", out, kTextSize, session.files.installInfo);
  if (IsRegistryFolderForm(out)) {
    RegistryFolderResult result = EvaluateRegistryFolderHere(out);
    CopyBounded(out, kTextSize, result.folder);
    // A folder browsed to keeps the sub path the registry value had below it.
    if (result.fromRegistry) CopyBounded(suffix, kTextSize, result.browseSuffix);
  }
  if (IsAbsolutePath(out)) return;
  const char* afterWord = out;
  while (*afterWord && *afterWord != '}') ++afterWord;
  CopyBounded(suffix, kTextSize, *afterWord ? afterWord + 1 : out);
  if (ExpandFolderWords(out, kTextSize, session.folders).foundPathWord) return;
  // A plain name: below the setup file's folder, unless that is a floppy or
  // a CD-ROM, where nothing can be installed.
  DriveKind kind = DriveType(session.folders.installFileDir);
  const char* base = kind == kDriveRemovable || kind == kDriveCdRom
                         ? session.folders.winDrive
                         : session.folders.installFileDir;
  char joined[kTextSize];
  JoinPath(base, out, joined, sizeof joined);
  CopyBounded(out, kTextSize, joined);
}

}  // namespace cg
