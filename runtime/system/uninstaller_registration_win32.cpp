/*
 * Registers the uninstaller and later writes the file it works from, in two calls that share the
 * session's record and the path of that file. RegisterUninstaller must come first: it names the
 * path and adds the uninstall type and the shortcut to the record, which WriteUninstallInformation
 * then completes and writes out. An empty path carries the message that no uninstaller was asked
 * for.
 */
#include "runtime/system/uninstaller_registration.h"

#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/system/install_info_text.h"
#include "runtime/system/setup_entries.h"
#include "runtime/system/shortcut_item.h"
#include "runtime/uninstall/uninstall_file.h"
#include "settings/install_info_keys.h"
#include "settings/profile.h"

namespace cg {

int RegisterUninstaller(char* uninstallInfoPath) {
  InstallSession& session = Session();
  const char* info = session.files.installInfo;
  uninstallInfoPath[0] = 0;
  char displayName[kTextSize];
  char shortcutName[kTextSize];
  // Each name is optional, and whether it is found decides if its entry or shortcut is made.
  int inControlPanel =
      ReadText(kSectionUninstall, kInfoCPLUninstallName, nullptr, displayName, kTextSize, info);
  int withShortcut = ReadText(kSectionUninstall, kInfoUninstallShortcutName, nullptr, shortcutName,
                              kTextSize, info);
  if (!inControlPanel && !withShortcut) return 1;
  // The record and file helpers return 0 for success, the reverse of the functions here, hence the
  // comparisons with 0.
  if (NameUninstallFile(session.folders.installDir, uninstallInfoPath) != 0) return 0;

  int ok = WriteUninstallType(&session.record,
                              ReadInteger(kSectionUninstall, kInfoUninstallType, 0, info)) == 0;
  // A failure only clears ok, so the shortcut is still tried when the control panel entry could
  // not be written, and the file path stays named.
  if (inControlPanel && !WriteUninstallEntry(session.productTitle, displayName, session.runtimePath,
                                             uninstallInfoPath))
    ok = 0;
  if (withShortcut &&
      !InstallUninstallShortcut(shortcutName, session.runtimePath, uninstallInfoPath,
                                session.folders, UninstallRecordLog(&session.record)))
    ok = 0;
  return ok;
}

int WriteUninstallInformation(const char* uninstallInfoPath) {
  if (uninstallInfoPath[0] == 0) return 1;
  InstallSession& session = Session();
  UninstallRecord* record = &session.record;
  // The stamp and the silent tool have to enter the record before the flush below.
  WriteWizardStamp(record, session.wizardStamp);
  char path[kTextSize];
  if (ReadExpandedText(kSectionUninstall, kInfoUninstallSilentToolPath, "", path)) {
    char arguments[kTextSize];
    ReadExpandedText(kSectionUninstall, kInfoUninstallSilentToolArg, "", arguments);
    WriteUninstallSilentTool(record, path, arguments);
  }
  // A record that lost an entry is still written: the uninstaller can undo
  // the rest. The gap is reported all the same.
  int recordWhole = FlushUninstallRecord(record) == 0;
  WizardBitmapBytes bitmap = {session.wizardBitmap, session.wizardBitmapSize};
  // The write stands left of the && so that it runs even when recordWhole is 0.
  return WriteUninstallFileAt(uninstallInfoPath, session.productTitle, Language() != 0, record,
                              bitmap) == 0 &&
         recordWhole;
}

}  // namespace cg
