#include "manager/transfer/copy_table.h"

#include <cstring>

namespace cg {
namespace transfer {

namespace {

const CopyUpgrade kUpgrades[] = {
    {"DefInstallFolder", CopyRule::kDriveWord, nullptr, nullptr},
    {"Language", CopyRule::kLanguage, nullptr, nullptr},
    {"Background", CopyRule::kOffSwitch, "EnableBackground", nullptr},
    {"BackgroundColor1", CopyRule::kColourPair, "BackgroundColor", nullptr},
    {"LicenseInfo", CopyRule::kOffSwitch, "EnableLicense", "License"},
    {"LicenseInfoPath", CopyRule::kOlderText, "LicensePath", nullptr},
    {"PreInfo", CopyRule::kOffSwitch, "EnablePreInfo", nullptr},
    {"PostInfo", CopyRule::kOffSwitch, "EnablePostInfo", nullptr},
    {"Shortcut", CopyRule::kOffSwitch, "EnableShortcuts", nullptr},
    {"MiscFile", CopyRule::kOffSwitch, "EnableMiscFiles", nullptr},
    {"Registry", CopyRule::kOffSwitch, "EnableRegistry", nullptr},
    {"Ini", CopyRule::kOffSwitch, "EnableIni", nullptr},
    {"SilentTool", CopyRule::kOffSwitch, "EnableSilentTool", nullptr},
    {"SilentToolPath", CopyRule::kDriveWord, nullptr, nullptr},
    {"SilentToolArg", CopyRule::kDriveWord, nullptr, nullptr},
    {"RunApp", CopyRule::kOffSwitch, "EnableRunApp", nullptr},
    {"RunAppPath", CopyRule::kDriveWord, nullptr, nullptr},
    {"RunAppArg", CopyRule::kDriveWord, nullptr, nullptr},
    {"Uninstall", CopyRule::kOffSwitch, "EnableUninstall", nullptr},
    {"CPLUninstall", CopyRule::kOnSwitch, "EnableCPLUninstall", nullptr},
    {"ShortcutUninstall", CopyRule::kOnSwitch, "EnableUninstallShortcut", nullptr},
    {"UninstallSilentTool", CopyRule::kOffSwitch, "EnableUninstallSilentTool", nullptr},
    {"UninstallSilentToolPath", CopyRule::kDriveWord, nullptr, nullptr},
    {"UninstallSilentToolArg", CopyRule::kDriveWord, nullptr, nullptr},
};

}  // namespace

const CopyUpgrade* FindCopyUpgrade(const char* key) {
  for (const CopyUpgrade& upgrade : kUpgrades)
    if (std::strcmp(upgrade.key, key) == 0) return &upgrade;
  return nullptr;
}

}  // namespace transfer
}  // namespace cg
