/*
 * Maps page and control numbers to store keys, tab names and record stems. A key is found by
 * scanning a table of page and control pairs, a list's stem by comparing three fixed pairs, and a
 * tab name by indexing an array. The three lookups share no mutable state and answer null for
 * numbers they do not know, so a caller must test the result before using it as text.
 */
#include "builder/engine/page_fields.h"

#include "builder/engine/build_texts.h"
#include "settings/project_keys.h"

namespace cg {

namespace {

struct FieldKey {
  int page;
  int control;
  const char* key;
};

// Both numbers have to match, so a control number may recur on another page. A field without a row
// here gets null from PageFieldKey.
const FieldKey kFieldKeys[] = {
    {field::kGeneral, field::kTitle, kKeyTitle},
    {field::kGeneral, field::kSourceFolder, kKeySourceFolder},
    {field::kGeneral, field::kInstallFolder, kKeyDefInstallFolder},
    {field::kGeneral, field::kOutputFolder, kKeyOutputFolder},
    {field::kGeneral, field::kFileName, kKeyOutputFilename},
    {field::kGeneral, field::kVolumeSize, kKeyVolumeSize},
    {field::kWindow, field::kWizardBitmap, kKeyWizardBitmapPath},
    {field::kInfo, field::kLicenseFile, kKeyLicenseInfoPath},
    {field::kInfo, field::kPreInfoFile, kKeyPreInfoPath},
    {field::kInfo, field::kPostInfoFile, kKeyPostInfoPath},
    {field::kShortcuts, field::kShortcutSwitch, kKeyShortcut},
    {field::kShortcuts, field::kProgramGroupName, kKeyProgramGroupName},
    {field::kRun, field::kInstallerProgram, kKeySilentToolPath},
    {field::kRun, field::kRunAppProgram, kKeyRunAppPath},
    {field::kUninstall, field::kUninstallMethod, kKeyCPLUninstall},
    {field::kUninstall, field::kControlPanelName, kKeyCPLUninstallName},
    {field::kUninstall, field::kUninstallShortcutName, kKeyUninstallShortcutName},
    {field::kUninstall, field::kUninstallProgram, kKeyUninstallSilentToolPath},
};

}  // namespace

const char* PageFieldKey(int page, int control) {
  for (const FieldKey& entry : kFieldKeys)
    if (entry.page == page && entry.control == control) return entry.key;
  return nullptr;
}

// The array's own length is the upper bound, and a negative page is refused before the index is
// used.
const char* PageTabName(int page) {
  return page >= 0 && page < static_cast<int>(sizeof kPageTabNames / sizeof kPageTabNames[0])
             ? kPageTabNames[page]
             : nullptr;
}

const char* PageListStem(int page, int list) {
  // The stem is the same key that the shortcut switch has in the table above.
  if (page == field::kShortcuts && list == field::kShortcutList) return kKeyShortcut;
  if (page == field::kOtherFiles && list == field::kOtherFileList) return kKeyMiscFile;
  if (page == field::kIni && list == field::kIniList) return kKeyIni;
  return nullptr;
}

}  // namespace cg
