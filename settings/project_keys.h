// The keys of a project section of the store, spelled once: the settings
// schema (settings/schema.cpp) lists them with their kinds and defaults, and
// every program that names a key takes it from here. The install information
// file carries most settings under these same names (settings/install_info_keys.h).
// Lean: the runtime includes it through that header.
#pragma once

namespace cg {

// General page.
inline constexpr char kKeyTitle[] = "Title";
inline constexpr char kKeySourceFolder[] = "SourceFolder";
inline constexpr char kKeyDefInstallFolder[] = "DefInstallFolder";
inline constexpr char kKeyForceInstallFolder[] = "ForceInstallFolder";
inline constexpr char kKeyOutputFolder[] = "OutputFolder";
inline constexpr char kKeyOutputFilename[] = "OutputFilename";
inline constexpr char kKeyLanguage[] = "Language";
inline constexpr char kKeyVolumeSize[] = "VolumeSize";
inline constexpr char kKeyConfirmOverwriteSourceFolderFile[] = "ConfirmOverwriteSourceFolderFile";
inline constexpr char kKeyNeedRestart[] = "NeedRestart";

// Window page.
inline constexpr char kKeyWizardBitmapPath[] = "WizardBitmapPath";
inline constexpr char kKeyWizardStamp[] = "WizardStamp";
inline constexpr char kKeyBackground[] = "Background";
inline constexpr char kKeyHeader[] = "Header";
inline constexpr char kKeyHeaderFont[] = "HeaderFont";
inline constexpr char kKeyShadow[] = "Shadow";
inline constexpr char kKeyFooter[] = "Footer";
inline constexpr char kKeyFooterFont[] = "FooterFont";
inline constexpr char kKeyBackgroundColor1[] = "BackgroundColor1";
inline constexpr char kKeyBackgroundColor2[] = "BackgroundColor2";

// Info page.
inline constexpr char kKeyLicenseInfo[] = "LicenseInfo";
inline constexpr char kKeyLicenseInfoPath[] = "LicenseInfoPath";
inline constexpr char kKeyPreInfo[] = "PreInfo";
inline constexpr char kKeyPreInfoPath[] = "PreInfoPath";
inline constexpr char kKeyPostInfo[] = "PostInfo";
inline constexpr char kKeyPostInfoPath[] = "PostInfoPath";
inline constexpr char kKeyAllowCancelPostInfo[] = "AllowCancelPostInfo";

// The four list pages: a switch, which is also the stem of the numbered
// records ("Shortcut1", "Shortcut2", ...), and the record keys' format.
inline constexpr char kKeyShortcut[] = "Shortcut";
inline constexpr char kKeyShortcutRecord[] = "Shortcut%d";
inline constexpr char kKeyProgramGroupName[] = "ProgramGroupName";
inline constexpr char kKeyOpenProgramGroupFolder[] = "OpenProgramGroupFolder";
inline constexpr char kKeyMiscFile[] = "MiscFile";
inline constexpr char kKeyMiscFileRecord[] = "MiscFile%d";
inline constexpr char kKeyRegistry[] = "Registry";
inline constexpr char kKeyRegistryRecord[] = "Registry%d";
inline constexpr char kKeyIni[] = "Ini";
inline constexpr char kKeyIniRecord[] = "Ini%d";

// Run page.
inline constexpr char kKeySilentTool[] = "SilentTool";
inline constexpr char kKeySilentToolPath[] = "SilentToolPath";
inline constexpr char kKeySilentToolArg[] = "SilentToolArg";
inline constexpr char kKeyHideWizardWindow[] = "HideWizardWindow";
inline constexpr char kKeyDeleteSilentTool[] = "DeleteSilentTool";
inline constexpr char kKeyRunApp[] = "RunApp";
inline constexpr char kKeyRunAppPath[] = "RunAppPath";
inline constexpr char kKeyRunAppArg[] = "RunAppArg";
inline constexpr char kKeyAllowCancelRunApp[] = "AllowCancelRunApp";

// Uninstall page.
inline constexpr char kKeyUninstall[] = "Uninstall";
inline constexpr char kKeyUninstallType[] = "UninstallType";
inline constexpr char kKeyCPLUninstall[] = "CPLUninstall";
inline constexpr char kKeyCPLUninstallName[] = "CPLUninstallName";
inline constexpr char kKeyShortcutUninstall[] = "ShortcutUninstall";
inline constexpr char kKeyUninstallShortcutName[] = "UninstallShortcutName";
inline constexpr char kKeyUninstallSilentTool[] = "UninstallSilentTool";
inline constexpr char kKeyUninstallSilentToolPath[] = "UninstallSilentToolPath";
inline constexpr char kKeyUninstallSilentToolArg[] = "UninstallSilentToolArg";

}  // namespace cg
