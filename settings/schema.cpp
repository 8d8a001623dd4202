#include "settings/schema.h"

#include <stdlib.h>
#include <string.h>

#include "settings/font_record.h"
#include "settings/volume_size.h"

namespace cg {

const SettingKey kSettingKeys[] = {
    {"Title", ValueKind::kText, "", kGeneralPage},
    {"SourceFolder", ValueKind::kText, "", kGeneralPage},
    {"DefInstallFolder", ValueKind::kText, "", kGeneralPage},
    {"ForceInstallFolder", ValueKind::kFlag, "0", kGeneralPage},
    {"OutputFolder", ValueKind::kText, "", kGeneralPage},
    {"OutputFilename", ValueKind::kText, "", kGeneralPage},
    {"Language", ValueKind::kCode, "0", kGeneralPage},
    {"VolumeSize", ValueKind::kVolumeSize, kVolumeChoiceSingle, kGeneralPage},
    {"ConfirmOverwriteSourceFolderFile", ValueKind::kFlag, "1", kGeneralPage},
    {"NeedRestart", ValueKind::kFlag, "0", kGeneralPage},

    {"WizardBitmapPath", ValueKind::kText, "", kWindowPage},
    {"WizardStamp", ValueKind::kText, "", kWindowPage},
    {"Background", ValueKind::kFlag, "0", kWindowPage},
    {"Header", ValueKind::kText, "", kWindowPage},
    {"HeaderFont", ValueKind::kFontRecord, kDefaultHeaderFont, kWindowPage},
    {"Shadow", ValueKind::kFlag, "1", kWindowPage},
    {"Footer", ValueKind::kText, "", kWindowPage},
    {"FooterFont", ValueKind::kFontRecord, kDefaultFooterFont, kWindowPage},
    {"BackgroundColor1", ValueKind::kColour, "ff8000", kWindowPage},
    {"BackgroundColor2", ValueKind::kColour, "0", kWindowPage},

    {"LicenseInfo", ValueKind::kFlag, "0", kInfoPage},
    {"LicenseInfoPath", ValueKind::kText, "", kInfoPage},
    {"PreInfo", ValueKind::kFlag, "0", kInfoPage},
    {"PreInfoPath", ValueKind::kText, "", kInfoPage},
    {"PostInfo", ValueKind::kFlag, "0", kInfoPage},
    {"PostInfoPath", ValueKind::kText, "", kInfoPage},
    {"AllowCancelPostInfo", ValueKind::kFlag, "1", kInfoPage},

    {"Shortcut", ValueKind::kFlag, "0", kShortcutsPage},
    {"ProgramGroupName", ValueKind::kText, "", kShortcutsPage},
    {"OpenProgramGroupFolder", ValueKind::kFlag, "1", kShortcutsPage},
    {"Shortcut", ValueKind::kShortcutList, nullptr, kShortcutsPage},

    {"MiscFile", ValueKind::kFlag, "0", kOtherFilesPage},
    {"MiscFile", ValueKind::kOtherFileList, nullptr, kOtherFilesPage},

    {"Registry", ValueKind::kFlag, "0", kRegistryPage},
    {"Registry", ValueKind::kRegistryList, nullptr, kRegistryPage},

    {"Ini", ValueKind::kFlag, "0", kIniPage},
    {"Ini", ValueKind::kIniList, nullptr, kIniPage},

    {"SilentTool", ValueKind::kFlag, "0", kRunPage},
    {"SilentToolPath", ValueKind::kText, "", kRunPage},
    {"SilentToolArg", ValueKind::kText, "", kRunPage},
    {"HideWizardWindow", ValueKind::kFlag, "0", kRunPage},
    {"DeleteSilentTool", ValueKind::kFlag, "0", kRunPage},
    {"RunApp", ValueKind::kFlag, "0", kRunPage},
    {"RunAppPath", ValueKind::kText, "", kRunPage},
    {"RunAppArg", ValueKind::kText, "", kRunPage},
    {"AllowCancelRunApp", ValueKind::kFlag, "1", kRunPage},

    {"Uninstall", ValueKind::kFlag, "0", kUninstallPage},
    {"UninstallType", ValueKind::kCode, "0", kUninstallPage},
    {"CPLUninstall", ValueKind::kFlag, "1", kUninstallPage},
    {"CPLUninstallName", ValueKind::kText, "", kUninstallPage},
    {"ShortcutUninstall", ValueKind::kFlag, "1", kUninstallPage},
    {"UninstallShortcutName", ValueKind::kText, "", kUninstallPage},
    {"UninstallSilentTool", ValueKind::kFlag, "0", kUninstallPage},
    {"UninstallSilentToolPath", ValueKind::kText, "", kUninstallPage},
    {"UninstallSilentToolArg", ValueKind::kText, "", kUninstallPage},
};
const int kSettingKeyCount = sizeof(kSettingKeys) / sizeof(kSettingKeys[0]);

int IsListKind(ValueKind kind) {
  return kind == ValueKind::kShortcutList || kind == ValueKind::kOtherFileList ||
         kind == ValueKind::kRegistryList || kind == ValueKind::kIniList;
}

const SettingKey* FindSettingKey(const char* name) {
  for (int i = 0; i < kSettingKeyCount; ++i) {
    if (!IsListKind(kSettingKeys[i].kind) && strcmp(kSettingKeys[i].name, name) == 0) {
      return &kSettingKeys[i];
    }
  }
  return nullptr;
}

const SettingKey* FindListKey(ValueKind kind) {
  for (int i = 0; i < kSettingKeyCount; ++i) {
    if (kSettingKeys[i].kind == kind && IsListKind(kind)) return &kSettingKeys[i];
  }
  return nullptr;
}

long DefaultNumber(const SettingKey& key) {
  return key.defaultText ? strtol(key.defaultText, nullptr, 10) : 0;
}

}  // namespace cg
