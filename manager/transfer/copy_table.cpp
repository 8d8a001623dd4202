#include "manager/transfer/copy_table.h"

namespace cg {
namespace transfer {

namespace {

constexpr CopyEntry Text(const char* key, const char* missing = "", bool drive = false,
                         const char* olderKey = nullptr) {
  return {key,     CopyKind::kText, missing, olderKey, nullptr,
          nullptr, nullptr,         drive,   0,        RecordKind::kPlain};
}
constexpr CopyEntry Flag(const char* key, const char* missing) {
  return {key,     CopyKind::kFlag, missing, nullptr, nullptr,
          nullptr, nullptr,         false,   0,       RecordKind::kPlain};
}
constexpr CopyEntry Integer(const char* key, const char* missing) {
  return {key, CopyKind::kInteger, missing, nullptr, nullptr, nullptr, nullptr, false,
          0,   RecordKind::kPlain};
}
constexpr CopyEntry OffSwitch(const char* key, const char* enableKey,
                              const char* olderText = nullptr) {
  return {key, CopyKind::kOffSwitch, "0", enableKey, olderText, nullptr, nullptr, false,
          0,   RecordKind::kPlain};
}
constexpr CopyEntry OnSwitch(const char* key, const char* enableKey) {
  return {key, CopyKind::kOnSwitch, "1", enableKey, nullptr, nullptr, nullptr, false,
          0,   RecordKind::kPlain};
}
constexpr CopyEntry Records(const char* prefix, size_t limit, RecordKind kind) {
  return {prefix, CopyKind::kRecords, nullptr, nullptr, nullptr, nullptr, nullptr, true, limit,
          kind};
}

}  // namespace

const CopyEntry kCopyTable[] = {
    // General page
    Text("Title"),
    Text("SourceFolder"),
    Text("DefInstallFolder", "", true),
    Flag("ForceInstallFolder", "0"),
    Text("OutputFolder"),
    Text("OutputFilename"),
    {"Language", CopyKind::kLanguage, "", nullptr, nullptr, nullptr, nullptr, false, 0,
     RecordKind::kPlain},
    Text("VolumeSize", "단일 볼륨"),
    Flag("ConfirmOverwriteSourceFolderFile", "1"),
    Flag("NeedRestart", "0"),
    // Window page
    Text("WizardBitmapPath"),
    Text("WizardStamp"),
    OffSwitch("Background", "EnableBackground"),
    Text("Header"),
    Text("HeaderFont", "ffffff,ffffffd0,0,0,0,2bc,ff,0,0,0,3,2,1,12,Times New Roman"),
    Flag("Shadow", "1"),
    Text("Footer"),
    Text("FooterFont", "ffffff,fffffff3,0,0,0,190,0,0,0,0,1,2,1,22,MS Sans Serif"),
    {"BackgroundColor1", CopyKind::kColours, "ff8000", "BackgroundColor", nullptr,
     "BackgroundColor2", "000000", false, 0, RecordKind::kPlain},
    // Info page
    OffSwitch("LicenseInfo", "EnableLicense", "License"),
    Text("LicenseInfoPath", "", false, "LicensePath"),
    OffSwitch("PreInfo", "EnablePreInfo"),
    Text("PreInfoPath"),
    OffSwitch("PostInfo", "EnablePostInfo"),
    Text("PostInfoPath"),
    Flag("AllowCancelPostInfo", "1"),
    // Shortcuts page
    OffSwitch("Shortcut", "EnableShortcuts"),
    Text("ProgramGroupName"),
    Flag("OpenProgramGroupFolder", "1"),
    Records("Shortcut", 1559, RecordKind::kPlain),
    // Other files page
    OffSwitch("MiscFile", "EnableMiscFiles"),
    Records("MiscFile", 779, RecordKind::kOtherFile),
    // Registry page
    OffSwitch("Registry", "EnableRegistry"),
    Records("Registry", 779, RecordKind::kRegistry),
    // INI page
    OffSwitch("Ini", "EnableIni"),
    Records("Ini", 1039, RecordKind::kPlain),
    // Run page
    OffSwitch("SilentTool", "EnableSilentTool"),
    Text("SilentToolPath", "", true),
    Text("SilentToolArg", "", true),
    Flag("HideWizardWindow", "0"),
    Flag("DeleteSilentTool", "0"),
    OffSwitch("RunApp", "EnableRunApp"),
    Text("RunAppPath", "", true),
    Text("RunAppArg", "", true),
    Flag("AllowCancelRunApp", "1"),
    // Uninstall page
    OffSwitch("Uninstall", "EnableUninstall"),
    Integer("UninstallType", "0"),
    OnSwitch("CPLUninstall", "EnableCPLUninstall"),
    Text("CPLUninstallName"),
    OnSwitch("ShortcutUninstall", "EnableUninstallShortcut"),
    Text("UninstallShortcutName"),
    OffSwitch("UninstallSilentTool", "EnableUninstallSilentTool"),
    Text("UninstallSilentToolPath", "", true),
    Text("UninstallSilentToolArg", "", true),
};

const size_t kCopyTableSize = sizeof kCopyTable / sizeof kCopyTable[0];

}  // namespace transfer
}  // namespace cg
