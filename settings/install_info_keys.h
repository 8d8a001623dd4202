// Sections and keys of the install information file, the profile file that
// travels in a package as its first block: the build writes it, the runtime
// reads it, cgpack and the tests look into it. Most values are settings of
// the project carried under the project's own key, so those keys are the
// project keys themselves (one name, settings/project_keys.h). Lean: the
// runtime includes it.
#pragma once

#include "settings/project_keys.h"

namespace cg {

// Sections, in the order in which the build first writes them.
inline constexpr char kSectionGeneral[] = "General";
inline constexpr char kSectionWindow[] = "Window";
inline constexpr char kSectionBackground[] = "Background";
inline constexpr char kSectionInfo[] = "Info";
inline constexpr char kSectionShortcut[] = "Shortcut";
inline constexpr char kSectionMiscFile[] = "MiscFile";
inline constexpr char kSectionRegistry[] = "Registry";
inline constexpr char kSectionIni[] = "Ini";
inline constexpr char kSectionRun[] = "Run";
inline constexpr char kSectionUninstall[] = "Uninstall";

// [General]
inline constexpr auto& kInfoTitle = kKeyTitle;
// The registry folder form is stored with its root as a number 0 to 3.
inline constexpr auto& kInfoDefInstallFolder = kKeyDefInstallFolder;
inline constexpr auto& kInfoForceInstallFolder = kKeyForceInstallFolder;
// 0 Korean texts, 1 English texts.
inline constexpr auto& kInfoLanguage = kKeyLanguage;
inline constexpr auto& kInfoConfirmOverwriteSourceFolderFile = kKeyConfirmOverwriteSourceFolderFile;
inline constexpr auto& kInfoNeedRestart = kKeyNeedRestart;
// Bytes of every file installed, added by the scan pass; no project key.
inline constexpr char kInfoSpaceNeeded[] = "SpaceNeeded";

// [Window]
inline constexpr auto& kInfoWizardStamp = kKeyWizardStamp;

// [Background], only when the background window is shown.
inline constexpr auto& kInfoHeader = kKeyHeader;
inline constexpr auto& kInfoHeaderFont = kKeyHeaderFont;
inline constexpr auto& kInfoShadow = kKeyShadow;
inline constexpr auto& kInfoFooter = kKeyFooter;
inline constexpr auto& kInfoFooterFont = kKeyFooterFont;
inline constexpr auto& kInfoBackgroundColor1 = kKeyBackgroundColor1;
inline constexpr auto& kInfoBackgroundColor2 = kKeyBackgroundColor2;

// [Info]: "1" when the license or pre-install text is shown (its text is a
// block); the post-install document as a web address or an install-time path.
inline constexpr auto& kInfoLicenseInfo = kKeyLicenseInfo;
inline constexpr auto& kInfoPreInfo = kKeyPreInfo;
inline constexpr auto& kInfoPostInfoPath = kKeyPostInfoPath;
inline constexpr auto& kInfoAllowCancelPostInfo = kKeyAllowCancelPostInfo;

// [Shortcut], [MiscFile], [Registry], [Ini]: numbered records, rewritten for
// the target machine ("Shortcut1", ...), and the group name of the folder to
// open at the end.
inline constexpr auto& kInfoShortcutRecord = kKeyShortcutRecord;
inline constexpr auto& kInfoProgramGroupName = kKeyProgramGroupName;
inline constexpr auto& kInfoMiscFileRecord = kKeyMiscFileRecord;
inline constexpr auto& kInfoRegistryRecord = kKeyRegistryRecord;
inline constexpr auto& kInfoIniRecord = kKeyIniRecord;

// [Run]
inline constexpr auto& kInfoSilentToolPath = kKeySilentToolPath;
inline constexpr auto& kInfoSilentToolArg = kKeySilentToolArg;
inline constexpr auto& kInfoHideWizardWindow = kKeyHideWizardWindow;
inline constexpr auto& kInfoDeleteSilentTool = kKeyDeleteSilentTool;
inline constexpr auto& kInfoRunAppPath = kKeyRunAppPath;
inline constexpr auto& kInfoRunAppArg = kKeyRunAppArg;
inline constexpr auto& kInfoAllowCancelRunApp = kKeyAllowCancelRunApp;

// [Uninstall]
inline constexpr auto& kInfoUninstallType = kKeyUninstallType;
inline constexpr auto& kInfoCPLUninstallName = kKeyCPLUninstallName;
// "{ProgramMenu}\group,shortcut name".
inline constexpr auto& kInfoUninstallShortcutName = kKeyUninstallShortcutName;
inline constexpr auto& kInfoUninstallSilentToolPath = kKeyUninstallSilentToolPath;
inline constexpr auto& kInfoUninstallSilentToolArg = kKeyUninstallSilentToolArg;

}  // namespace cg
