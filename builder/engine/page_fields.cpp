#include "builder/engine/page_fields.h"

namespace cg {

namespace {

struct FieldKey {
  int page;
  int control;
  const char* key;
};

const FieldKey kFieldKeys[] = {
    {field::kGeneral, field::kTitle, "Title"},
    {field::kGeneral, field::kSourceFolder, "SourceFolder"},
    {field::kGeneral, field::kInstallFolder, "DefInstallFolder"},
    {field::kGeneral, field::kOutputFolder, "OutputFolder"},
    {field::kGeneral, field::kFileName, "OutputFilename"},
    {field::kGeneral, field::kVolumeSize, "VolumeSize"},
    {field::kWindow, field::kWizardBitmap, "WizardBitmapPath"},
    {field::kInfo, field::kLicenseFile, "LicenseInfoPath"},
    {field::kInfo, field::kPreInfoFile, "PreInfoPath"},
    {field::kInfo, field::kPostInfoFile, "PostInfoPath"},
    {field::kShortcuts, field::kShortcutSwitch, "Shortcut"},
    {field::kShortcuts, field::kProgramGroupName, "ProgramGroupName"},
    {field::kRun, field::kInstallerProgram, "SilentToolPath"},
    {field::kRun, field::kRunAppProgram, "RunAppPath"},
    {field::kUninstall, field::kUninstallMethod, "CPLUninstall"},
    {field::kUninstall, field::kControlPanelName, "CPLUninstallName"},
    {field::kUninstall, field::kUninstallShortcutName, "UninstallShortcutName"},
    {field::kUninstall, field::kUninstallProgram, "UninstallSilentToolPath"},
};

const char* const kTabNames[] = {"일반",       "창",       "정보", "단축 아이콘", "기타 화일",
                                 "레지스트리", "INI 화일", "실행", "제거"};

}  // namespace

const char* PageFieldKey(int page, int control) {
  for (const FieldKey& entry : kFieldKeys)
    if (entry.page == page && entry.control == control) return entry.key;
  return nullptr;
}

const char* PageTabName(int page) {
  return page >= 0 && page < static_cast<int>(sizeof kTabNames / sizeof kTabNames[0])
             ? kTabNames[page]
             : nullptr;
}

const char* PageListStem(int page, int list) {
  if (page == field::kShortcuts && list == field::kShortcutList) return "Shortcut";
  if (page == field::kOtherFiles && list == field::kOtherFileList) return "MiscFile";
  return nullptr;
}

}  // namespace cg
