/*
 * Holds the fixed list of schema keys whose older stored form needs special handling, and finds a
 * key's row by linear search. The copy in project_transfer.cpp looks up each setting that is not a
 * list here and branches on the rule of the row it gets; a null result lets the setting's kind
 * alone decide.
 */
#include "manager/transfer/copy_table.h"

#include <cstring>

#include "settings/project_keys.h"

namespace cg {
namespace transfer {

namespace {

// A switch, older-text or colour-pair row must carry an olderKey, because the copy passes it on
// without a null check. LicenseInfo is the one row with an olderText, so it is looked for as
// LicenseInfo, then License, then EnableLicense.
const CopyUpgrade kUpgrades[] = {
    {kKeyDefInstallFolder, CopyRule::kDriveWord, nullptr, nullptr},
    {kKeyLanguage, CopyRule::kLanguage, nullptr, nullptr},
    {kKeyBackground, CopyRule::kOffSwitch, "EnableBackground", nullptr},
    {kKeyBackgroundColor1, CopyRule::kColourPair, "BackgroundColor", nullptr},
    {kKeyLicenseInfo, CopyRule::kOffSwitch, "EnableLicense", "License"},
    {kKeyLicenseInfoPath, CopyRule::kOlderText, "LicensePath", nullptr},
    {kKeyPreInfo, CopyRule::kOffSwitch, "EnablePreInfo", nullptr},
    {kKeyPostInfo, CopyRule::kOffSwitch, "EnablePostInfo", nullptr},
    {kKeyShortcut, CopyRule::kOffSwitch, "EnableShortcuts", nullptr},
    {kKeyMiscFile, CopyRule::kOffSwitch, "EnableMiscFiles", nullptr},
    {kKeyRegistry, CopyRule::kOffSwitch, "EnableRegistry", nullptr},
    {kKeyIni, CopyRule::kOffSwitch, "EnableIni", nullptr},
    {kKeySilentTool, CopyRule::kOffSwitch, "EnableSilentTool", nullptr},
    {kKeySilentToolPath, CopyRule::kDriveWord, nullptr, nullptr},
    {kKeySilentToolArg, CopyRule::kDriveWord, nullptr, nullptr},
    {kKeyRunApp, CopyRule::kOffSwitch, "EnableRunApp", nullptr},
    {kKeyRunAppPath, CopyRule::kDriveWord, nullptr, nullptr},
    {kKeyRunAppArg, CopyRule::kDriveWord, nullptr, nullptr},
    {kKeyUninstall, CopyRule::kOffSwitch, "EnableUninstall", nullptr},
    {kKeyCPLUninstall, CopyRule::kOnSwitch, "EnableCPLUninstall", nullptr},
    {kKeyShortcutUninstall, CopyRule::kOnSwitch, "EnableUninstallShortcut", nullptr},
    {kKeyUninstallSilentTool, CopyRule::kOffSwitch, "EnableUninstallSilentTool", nullptr},
    {kKeyUninstallSilentToolPath, CopyRule::kDriveWord, nullptr, nullptr},
    {kKeyUninstallSilentToolArg, CopyRule::kDriveWord, nullptr, nullptr},
};

}  // namespace

const CopyUpgrade* FindCopyUpgrade(const char* key) {
  // Names must match exactly, including case. The result points into the static table, so callers
  // may keep it and never free it.
  for (const CopyUpgrade& upgrade : kUpgrades)
    if (std::strcmp(upgrade.key, key) == 0) return &upgrade;
  return nullptr;
}

}  // namespace transfer
}  // namespace cg
