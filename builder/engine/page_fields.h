// Which setting each page field of a build holds, and the pages' tab names:
// the front ends without a window use the store keys as the page fields and
// name the faulty setting by its tab and key.
#pragma once

#include "builder/engine/page_controls.h"
#include "settings/schema.h"

namespace cg {

// The pages and fields a build points at, by page index and control number.
namespace field {
constexpr int kGeneral = kGeneralPage, kWindow = kWindowPage, kInfo = kInfoPage,
              kShortcuts = kShortcutsPage, kOtherFiles = kOtherFilesPage, kRun = kRunPage,
              kUninstall = kUninstallPage;
constexpr int kTitle = IDC_GENERAL_TITLE, kSourceFolder = IDC_GENERAL_SOURCE_FOLDER,
              kInstallFolder = IDC_GENERAL_INSTALL_FOLDER,
              kOutputFolder = IDC_GENERAL_OUTPUT_FOLDER, kFileName = IDC_GENERAL_FILE_NAME,
              kVolumeSize = IDC_GENERAL_VOLUME_SIZE;
constexpr int kWizardBitmap = IDC_WINDOW_WIZARD_BITMAP;
constexpr int kLicenseFile = IDC_INFO_LICENSE_FILE, kPreInfoFile = IDC_INFO_PRE_INFO_FILE,
              kPostInfoFile = IDC_INFO_POST_INFO_FILE;
constexpr int kShortcutSwitch = IDC_SHORTCUTS_SWITCH, kProgramGroupName = IDC_SHORTCUTS_GROUP_NAME,
              kShortcutList = IDC_SHORTCUTS_LIST, kShortcutEdit = IDC_SHORTCUTS_EDIT;
constexpr int kOtherFileList = IDC_OTHER_FILES_LIST, kOtherFileEdit = IDC_OTHER_FILES_EDIT;
constexpr int kInstallerProgram = IDC_RUN_INSTALLER_PROGRAM, kRunAppProgram = IDC_RUN_APP_PROGRAM;
constexpr int kUninstallMethod = IDC_UNINSTALL_CONTROL_PANEL,
              kControlPanelName = IDC_UNINSTALL_CONTROL_PANEL_NAME,
              kUninstallShortcutName = IDC_UNINSTALL_SHORTCUT_NAME,
              kUninstallProgram = IDC_UNINSTALL_PROGRAM;
}  // namespace field

// The key of the field control on page, or null when the build never
// points at it.
const char* PageFieldKey(int page, int control);
// The tab name of a page ("일반" ... "제거"), or null.
const char* PageTabName(int page);
// The stem of the numbered records a list control of a page shows
// ("Shortcut", "MiscFile"), or null.
const char* PageListStem(int page, int list);

}  // namespace cg
