// Which setting each page field of a build holds, and the pages' tab names:
// the front ends without a window use the store keys as the page fields and
// name the faulty setting by its tab and key.
#pragma once

#include "builder/engine/page_controls.h"
#include "settings/schema.h"

namespace cg {

// The pages and fields a build points at, by page index and control number.
namespace field {
constexpr int kGeneral = CG_PAGE_GENERAL, kWindow = CG_PAGE_WINDOW, kInfo = CG_PAGE_INFO,
              kShortcuts = CG_PAGE_SHORTCUTS, kOtherFiles = CG_PAGE_OTHER_FILES,
              kRegistry = CG_PAGE_REGISTRY, kIni = CG_PAGE_INI, kRun = CG_PAGE_RUN,
              kUninstall = CG_PAGE_UNINSTALL;
constexpr int kTitle = CG_FIELD_TITLE, kSourceFolder = CG_FIELD_SOURCE_FOLDER,
              kInstallFolder = CG_FIELD_INSTALL_FOLDER, kOutputFolder = CG_FIELD_OUTPUT_FOLDER,
              kFileName = CG_FIELD_FILE_NAME, kVolumeSize = CG_FIELD_VOLUME_SIZE;
constexpr int kWizardBitmap = CG_FIELD_WIZARD_BITMAP;
constexpr int kLicenseFile = CG_FIELD_LICENSE_FILE, kPreInfoFile = CG_FIELD_PRE_INFO_FILE,
              kPostInfoFile = CG_FIELD_POST_INFO_FILE;
constexpr int kShortcutSwitch = CG_FIELD_SHORTCUT_SWITCH,
              kProgramGroupName = CG_FIELD_PROGRAM_GROUP_NAME,
              kShortcutList = CG_FIELD_SHORTCUT_LIST, kShortcutEdit = CG_FIELD_SHORTCUT_EDIT;
constexpr int kOtherFileList = CG_FIELD_OTHER_FILE_LIST, kOtherFileEdit = CG_FIELD_OTHER_FILE_EDIT;
constexpr int kIniList = CG_FIELD_INI_LIST, kIniEdit = CG_FIELD_INI_EDIT;
constexpr int kInstallerProgram = CG_FIELD_INSTALLER_PROGRAM,
              kRunAppProgram = CG_FIELD_RUN_APP_PROGRAM;
constexpr int kUninstallMethod = CG_FIELD_UNINSTALL_METHOD,
              kControlPanelName = CG_FIELD_CONTROL_PANEL_NAME,
              kUninstallShortcutName = CG_FIELD_UNINSTALL_SHORTCUT_NAME,
              kUninstallProgram = CG_FIELD_UNINSTALL_PROGRAM;
}  // namespace field

// The window's tab order and the settings schema's pages are one order.
static_assert(field::kGeneral == kGeneralPage && field::kWindow == kWindowPage &&
                  field::kInfo == kInfoPage && field::kShortcuts == kShortcutsPage &&
                  field::kOtherFiles == kOtherFilesPage && field::kRegistry == kRegistryPage &&
                  field::kIni == kIniPage && field::kRun == kRunPage &&
                  field::kUninstall == kUninstallPage,
              "page indexes differ from the settings pages");

// The key of the field control on page, or null when the build never
// points at it.
const char* PageFieldKey(int page, int control);
// The tab name of a page ("일반" ... "제거"), or null.
const char* PageTabName(int page);
// The stem of the numbered records a list control of a page shows
// ("Shortcut", "MiscFile", "Ini"), or null.
const char* PageListStem(int page, int list);

}  // namespace cg
