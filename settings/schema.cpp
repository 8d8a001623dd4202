/*
 * Defines the constant table of project keys and the searches over it. Four names stand in it
 * twice, once as a page's on/off switch and once as the stem of numbered records, so a name alone
 * does not identify a row. FindSettingKey therefore searches by name among the scalar rows and
 * FindListKey by kind among the list rows. Both return a pointer into the table, which callers
 * must not free, or null when nothing matches.
 */
#include "settings/schema.h"

#include <stdlib.h>
#include <string.h>

#include "settings/font_record.h"
#include "settings/project_keys.h"
#include "settings/volume_size.h"

namespace cg {

// Row order is the save order, so a new row belongs at its place within its page's group. Defaults
// are in stored form: the colour "ff8000" is blue ff, green 80 and red 00. A scalar row needs a
// default that is not null and a name no other scalar row has, since the first match wins.
const SettingKey kSettingKeys[] = {
    {kKeyTitle, ValueKind::kText, "", kGeneralPage},
    {kKeySourceFolder, ValueKind::kText, "", kGeneralPage},
    {kKeyDefInstallFolder, ValueKind::kText, "", kGeneralPage},
    {kKeyForceInstallFolder, ValueKind::kFlag, "0", kGeneralPage},
    {kKeyOutputFolder, ValueKind::kText, "", kGeneralPage},
    {kKeyOutputFilename, ValueKind::kText, "", kGeneralPage},
    {kKeyLanguage, ValueKind::kCode, "0", kGeneralPage},
    {kKeyVolumeSize, ValueKind::kVolumeSize, kVolumeChoiceSingle, kGeneralPage},
    {kKeyConfirmOverwriteSourceFolderFile, ValueKind::kFlag, "1", kGeneralPage},
    {kKeyNeedRestart, ValueKind::kFlag, "0", kGeneralPage},

    {kKeyWizardBitmapPath, ValueKind::kText, "", kWindowPage},
    {kKeyWizardStamp, ValueKind::kText, "", kWindowPage},
    {kKeyBackground, ValueKind::kFlag, "0", kWindowPage},
    {kKeyHeader, ValueKind::kText, "", kWindowPage},
    {kKeyHeaderFont, ValueKind::kFontRecord, kDefaultHeaderFont, kWindowPage},
    {kKeyShadow, ValueKind::kFlag, "1", kWindowPage},
    {kKeyFooter, ValueKind::kText, "", kWindowPage},
    {kKeyFooterFont, ValueKind::kFontRecord, kDefaultFooterFont, kWindowPage},
    {kKeyBackgroundColor1, ValueKind::kColour, "ff8000", kWindowPage},
    {kKeyBackgroundColor2, ValueKind::kColour, "0", kWindowPage},

    {kKeyLicenseInfo, ValueKind::kFlag, "0", kInfoPage},
    {kKeyLicenseInfoPath, ValueKind::kText, "", kInfoPage},
    {kKeyPreInfo, ValueKind::kFlag, "0", kInfoPage},
    {kKeyPreInfoPath, ValueKind::kText, "", kInfoPage},
    {kKeyPostInfo, ValueKind::kFlag, "0", kInfoPage},
    {kKeyPostInfoPath, ValueKind::kText, "", kInfoPage},
    {kKeyAllowCancelPostInfo, ValueKind::kFlag, "1", kInfoPage},

    {kKeyShortcut, ValueKind::kFlag, "0", kShortcutsPage},
    {kKeyProgramGroupName, ValueKind::kText, "", kShortcutsPage},
    {kKeyOpenProgramGroupFolder, ValueKind::kFlag, "1", kShortcutsPage},
    {kKeyShortcut, ValueKind::kShortcutList, nullptr, kShortcutsPage},

    {kKeyMiscFile, ValueKind::kFlag, "0", kOtherFilesPage},
    {kKeyMiscFile, ValueKind::kOtherFileList, nullptr, kOtherFilesPage},

    {kKeyRegistry, ValueKind::kFlag, "0", kRegistryPage},
    {kKeyRegistry, ValueKind::kRegistryList, nullptr, kRegistryPage},

    {kKeyIni, ValueKind::kFlag, "0", kIniPage},
    {kKeyIni, ValueKind::kIniList, nullptr, kIniPage},

    {kKeySilentTool, ValueKind::kFlag, "0", kRunPage},
    {kKeySilentToolPath, ValueKind::kText, "", kRunPage},
    {kKeySilentToolArg, ValueKind::kText, "", kRunPage},
    {kKeyHideWizardWindow, ValueKind::kFlag, "0", kRunPage},
    {kKeyDeleteSilentTool, ValueKind::kFlag, "0", kRunPage},
    {kKeyRunApp, ValueKind::kFlag, "0", kRunPage},
    {kKeyRunAppPath, ValueKind::kText, "", kRunPage},
    {kKeyRunAppArg, ValueKind::kText, "", kRunPage},
    {kKeyAllowCancelRunApp, ValueKind::kFlag, "1", kRunPage},

    {kKeyUninstall, ValueKind::kFlag, "0", kUninstallPage},
    {kKeyUninstallType, ValueKind::kCode, "0", kUninstallPage},
    {kKeyCPLUninstall, ValueKind::kFlag, "1", kUninstallPage},
    {kKeyCPLUninstallName, ValueKind::kText, "", kUninstallPage},
    {kKeyShortcutUninstall, ValueKind::kFlag, "1", kUninstallPage},
    {kKeyUninstallShortcutName, ValueKind::kText, "", kUninstallPage},
    {kKeyUninstallSilentTool, ValueKind::kFlag, "0", kUninstallPage},
    {kKeyUninstallSilentToolPath, ValueKind::kText, "", kUninstallPage},
    {kKeyUninstallSilentToolArg, ValueKind::kText, "", kUninstallPage},
};
// The header declares the array without a size, so other files cannot apply sizeof to it and need
// this count.
const int kSettingKeyCount = sizeof(kSettingKeys) / sizeof(kSettingKeys[0]);

// A new list kind must be added here too; otherwise FindListKey returns null for it and
// FindSettingKey can return its row.
int IsListKind(ValueKind kind) {
  return kind == ValueKind::kShortcutList || kind == ValueKind::kOtherFileList ||
         kind == ValueKind::kRegistryList || kind == ValueKind::kIniList;
}

const SettingKey* FindSettingKey(const char* name) {
  for (int i = 0; i < kSettingKeyCount; ++i) {
    // The kind test makes "Shortcut" find its switch whichever of the two rows comes first.
    if (!IsListKind(kSettingKeys[i].kind) && strcmp(kSettingKeys[i].name, name) == 0) {
      return &kSettingKeys[i];
    }
  }
  return nullptr;
}

const SettingKey* FindListKey(ValueKind kind) {
  for (int i = 0; i < kSettingKeyCount; ++i) {
    // Without the IsListKind test a scalar kind would match as well: kText would return the title
    // row.
    if (kSettingKeys[i].kind == kind && IsListKind(kind)) return &kSettingKeys[i];
  }
  return nullptr;
}

// Reads base 10 and stops at the first other character, so the colour default "ff8000" would give
// 0 here.
long DefaultNumber(const SettingKey& key) {
  return key.defaultText ? strtol(key.defaultText, nullptr, 10) : 0;
}

}  // namespace cg
