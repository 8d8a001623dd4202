/*
 * Describes the project's settings as constant data, so that most rules about a setting sit in one
 * row instead of in code of its own. A row's check value picks the kind of test, and the row then
 * supplies that test with its field and messages; the list checks, for example, take the row and
 * point at its field when they stop at an entry. Rows are grouped by page, and their count is
 * computed from the array, so a new row needs no second edit. PageSwitch adds the condition that
 * belongs to a whole page, beside the switch a single row may name.
 */
#include "builder/engine/validation_table.h"

#include "builder/engine/build_texts.h"
#include "builder/engine/page_fields.h"
#include "settings/install_info_keys.h"
#include "settings/project_keys.h"

namespace cg {

namespace {

using C = SettingCheck;
using T = SettingTrim;

}  // namespace

// Each row: the key and the further switch it needs; the trim and the
// check; the install information section and key; the report line; then,
// for a check that can refuse, the field it points at and its messages.
// clang-format off
const BuildSetting kBuildSettings[] = {
    // General page.
    {kKeyTitle, nullptr, T::kBlanksAndBackslashes, C::kTitle,
     kSectionGeneral, kInfoTitle, kLabelTitle,
     field::kTitle, {kTextOfferTitle, nullptr, nullptr}},
    {kKeySourceFolder, nullptr, T::kFolder, C::kSourceFolder,
     nullptr, nullptr, kLabelSourceFolder,
     field::kSourceFolder, {kTextNoSourceFolder, kTextSourceFolderNotFound, nullptr}},
    {kKeyDefInstallFolder, nullptr, T::kFolder, C::kInstallFolder,
     kSectionGeneral, kInfoDefInstallFolder, kLabelInstallFolder,
     field::kInstallFolder, {kTextOfferInstallFolder, nullptr, nullptr}},
    {kKeyForceInstallFolder, nullptr, T::kNone, C::kNone,
     kSectionGeneral, kInfoForceInstallFolder, kLabelForceInstallFolder},
    {kKeyOutputFolder, nullptr, T::kFolder, C::kOutputFolder,
     nullptr, nullptr, kLabelOutputFolder,
     field::kOutputFolder, {kTextOfferOutputFolder, nullptr, kTextOutputFolderNotAbsolute}},
    {kKeyOutputFilename, nullptr, T::kBlanksAndBackslashes, C::kFileName,
     nullptr, nullptr, kLabelFileName,
     field::kFileName, {kTextOfferFileName, nullptr, nullptr}},
    {kKeyLanguage, nullptr, T::kNone, C::kLanguage,
     kSectionGeneral, kInfoLanguage, kLabelLanguage},
    {kKeyVolumeSize, nullptr, T::kBlanksAndBackslashes, C::kVolumeSize,
     nullptr, nullptr, kLabelVolumeSize,
     field::kVolumeSize, {kTextNoVolumeSize, nullptr, kTextBadVolumeSize}},
    {kKeyConfirmOverwriteSourceFolderFile, nullptr, T::kNone, C::kNone,
     kSectionGeneral, kInfoConfirmOverwriteSourceFolderFile, kLabelConfirmOverwrite},
    {kKeyNeedRestart, nullptr, T::kNone, C::kNone,
     kSectionGeneral, kInfoNeedRestart, kLabelNeedRestart},

    // Window page; the picture itself becomes a block.
    {kKeyWizardBitmapPath, nullptr, T::kBlanks, C::kWizardBitmap,
     nullptr, nullptr, kLabelWizardBitmap,
     field::kWizardBitmap, {nullptr, kTextWizardBitmapNotFound, kTextWizardBitmapBad}},
    {kKeyWizardStamp, nullptr, T::kNone, C::kNone,
     kSectionWindow, kInfoWizardStamp, kLabelWizardStamp},
    {kKeyHeader, kKeyBackground, T::kNone, C::kNone,
     kSectionBackground, kInfoHeader, kLabelHeader},
    {kKeyHeaderFont, kKeyBackground, T::kNone, C::kNone,
     kSectionBackground, kInfoHeaderFont, kLabelHeaderFont},
    {kKeyShadow, kKeyBackground, T::kNone, C::kNone,
     kSectionBackground, kInfoShadow, kLabelShadow},
    {kKeyFooter, kKeyBackground, T::kNone, C::kNone,
     kSectionBackground, kInfoFooter, kLabelFooter},
    {kKeyFooterFont, kKeyBackground, T::kNone, C::kNone,
     kSectionBackground, kInfoFooterFont, kLabelFooterFont},
    {kKeyBackgroundColor1, kKeyBackground, T::kNone, C::kNone,
     kSectionBackground, kInfoBackgroundColor1, kLabelBackgroundColor1},
    {kKeyBackgroundColor2, kKeyBackground, T::kNone, C::kNone,
     kSectionBackground, kInfoBackgroundColor2, kLabelBackgroundColor2},

    // Info page: the two texts become blocks, so only their switches are written.
    {kKeyLicenseInfoPath, kKeyLicenseInfo, T::kBlanks, C::kInfoText,
     kSectionInfo, kInfoLicenseInfo, kLabelLicenseFile,
     field::kLicenseFile, {kTextNoLicenseFile, kTextLicenseFileNotFound, nullptr}},
    {kKeyPreInfoPath, kKeyPreInfo, T::kBlanks, C::kInfoText,
     kSectionInfo, kInfoPreInfo, kLabelPreInfoFile,
     field::kPreInfoFile, {kTextNoPreInfoFile, kTextPreInfoFileNotFound, nullptr}},
    {kKeyPostInfoPath, kKeyPostInfo, T::kBlanks, C::kPostInfo,
     kSectionInfo, kInfoPostInfoPath, kLabelPostInfoFile,
     field::kPostInfoFile,
     {kTextNoPostInfoFile, kTextPostInfoFileNotFound, kTextPostInfoFileNotInstalled}},
    {kKeyAllowCancelPostInfo, kKeyPostInfo, T::kNone, C::kNone,
     kSectionInfo, kInfoAllowCancelPostInfo, kLabelAllowCancelPostInfo},

    // The list pages write and report their records themselves.
    {kKeyShortcut, nullptr, T::kNone, C::kShortcuts,
     nullptr, nullptr, nullptr,
     field::kShortcutList},
    {kKeyProgramGroupName, kKeyOpenProgramGroupFolder, T::kBlanksAndBackslashes, C::kOpenedGroup,
     kSectionShortcut, kInfoProgramGroupName, kLabelProgramGroupName},
    {kKeyMiscFile, nullptr, T::kNone, C::kOtherFiles,
     nullptr, nullptr, nullptr,
     field::kOtherFileList},
    {kKeyRegistry, nullptr, T::kNone, C::kRegistry},
    {kKeyIni, nullptr, T::kNone, C::kIni},

    // Run page.
    {kKeySilentToolPath, kKeySilentTool, T::kBlanks, C::kProgram,
     kSectionRun, kInfoSilentToolPath, kLabelInstallerProgram,
     field::kInstallerProgram,
     {kTextNoInstallerProgram, kTextInstallerProgramNotFound, kTextInstallerProgramNotInstalled}},
    {kKeySilentToolArg, kKeySilentTool, T::kBlanks, C::kNone,
     kSectionRun, kInfoSilentToolArg, kLabelInstallerArguments},
    {kKeyHideWizardWindow, kKeySilentTool, T::kNone, C::kNone,
     kSectionRun, kInfoHideWizardWindow, kLabelHideWizardWindow},
    {kKeyDeleteSilentTool, kKeySilentTool, T::kNone, C::kNone,
     kSectionRun, kInfoDeleteSilentTool, kLabelDeleteInstaller},
    {kKeyRunAppPath, kKeyRunApp, T::kBlanks, C::kProgram,
     kSectionRun, kInfoRunAppPath, kLabelRunAppProgram,
     field::kRunAppProgram,
     {kTextNoRunAppProgram, kTextRunAppProgramNotFound, kTextRunAppProgramNotInstalled}},
    {kKeyRunAppArg, kKeyRunApp, T::kBlanks, C::kNone,
     kSectionRun, kInfoRunAppArg, kLabelRunAppArguments},
    {kKeyAllowCancelRunApp, kKeyRunApp, T::kNone, C::kNone,
     kSectionRun, kInfoAllowCancelRunApp, kLabelAllowCancelRunApp},

    // Uninstall page.
    {kKeyUninstallType, nullptr, T::kNone, C::kUninstallType,
     kSectionUninstall, kInfoUninstallType, kLabelUninstallType},
    {kKeyCPLUninstallName, kKeyCPLUninstall, T::kBlanksAndBackslashes, C::kControlPanelName,
     kSectionUninstall, kInfoCPLUninstallName, kLabelControlPanelName,
     field::kControlPanelName, {kTextOfferControlPanelName, nullptr, nullptr}},
    {kKeyUninstallShortcutName, kKeyShortcutUninstall, T::kBlanksAndBackslashes,
     C::kUninstallShortcut,
     kSectionUninstall, kInfoUninstallShortcutName, kLabelUninstallShortcutName,
     field::kUninstallShortcutName, {kTextOfferUninstallShortcutName, nullptr, nullptr}},
    {kKeyCPLUninstall, nullptr, T::kNone, C::kUninstallMethod,
     nullptr, nullptr, nullptr,
     field::kUninstallMethod, {kTextNoUninstallMethod, nullptr, nullptr}},
    {kKeyUninstallSilentToolPath, kKeyUninstallSilentTool, T::kBlanks, C::kProgram,
     kSectionUninstall, kInfoUninstallSilentToolPath, kLabelUninstallProgram,
     field::kUninstallProgram,
     {kTextNoUninstallProgram, kTextUninstallProgramNotFound, kTextUninstallProgramNotInstalled}},
    {kKeyUninstallSilentToolArg, kKeyUninstallSilentTool, T::kBlanks, C::kNone,
     kSectionUninstall, kInfoUninstallSilentToolArg, kLabelUninstallArguments},
};
// clang-format on
const int kBuildSettingCount = sizeof kBuildSettings / sizeof kBuildSettings[0];

// Maps a page number to the project key that switches the page as a whole, or to null where the
// page has no such key. It returns the key, not the setting's value, so the caller still has to
// read the project. A row's own switch comes on top of this one: the uninstall shortcut name, for
// instance, hangs on kKeyUninstall through its page and on kKeyShortcutUninstall through its row.
const char* PageSwitch(int page) {
  switch (page) {
    // For the four list pages the key returned here is also the key of the row that starts the
    // list's check. Those rows name no further switch, so the condition for the list comes from
    // here alone.
    case kShortcutsPage:
      return kKeyShortcut;
    case kOtherFilesPage:
      return kKeyMiscFile;
    // The registry row has neither field nor messages because WriteRegistry returns nothing and
    // refuses no entry. A check that could refuse one would need both a field to point at and a
    // result to stop the build.
    case kRegistryPage:
      return kKeyRegistry;
    // The INI row names no field either, yet its check can stop the build: CheckIni gets only the
    // page and uses field::kIniList directly. A change of that field belongs there, not in the
    // table.
    case kIniPage:
      return kKeyIni;
    // Unlike the list pages' keys, kKeyUninstall has no row of its own in the table. The uninstall
    // type names no row switch and so depends on this key alone, while the names, the program and
    // its arguments each name a further one.
    case kUninstallPage:
      return kKeyUninstall;
    // Null is an ordinary answer here, so test for it before using the result as a key. Pages
    // without a case rely on their rows' switches: the license text depends on kKeyLicenseInfo,
    // the title on nothing. An unknown page number also ends up here, so a new page with a switch
    // of its own needs a case above, or its switch is silently ignored.
    default:
      return nullptr;
  }
}

}  // namespace cg
