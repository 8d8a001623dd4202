// The controls of the builder's setting pages that a build reads, fills in or
// points the author at, by their fixed resource numbers. The builder window's
// resource header includes this file, so each number is written once; the
// build's field:: constants (builder/engine/page_fields.h) are made from it.
// Only #defines: the resource compiler reads it too. The page indexes are the
// settings pages' (settings/schema.h).
#pragma once

// General page.
#define IDC_GENERAL_TITLE 1009
#define IDC_GENERAL_SOURCE_FOLDER 1010
#define IDC_GENERAL_INSTALL_FOLDER 1012
#define IDC_GENERAL_OUTPUT_FOLDER 1014
#define IDC_GENERAL_FILE_NAME 1016
#define IDC_GENERAL_VOLUME_SIZE 1017

// Window page.
#define IDC_WINDOW_WIZARD_BITMAP 1030

// Info page.
#define IDC_INFO_LICENSE_FILE 1047
#define IDC_INFO_PRE_INFO_FILE 1051
#define IDC_INFO_POST_INFO_FILE 1055

// Shortcuts page: the switch, the group name, the list and its edit button.
#define IDC_SHORTCUTS_SWITCH 1021
#define IDC_SHORTCUTS_GROUP_NAME 1022
#define IDC_SHORTCUTS_LIST 1024
#define IDC_SHORTCUTS_EDIT 1026

// Other files page: the list and its edit button.
#define IDC_OTHER_FILES_LIST 1107
#define IDC_OTHER_FILES_EDIT 1109

// Run page.
#define IDC_RUN_INSTALLER_PROGRAM 1083
#define IDC_RUN_APP_PROGRAM 1090

// Uninstall page: the control-panel check box (the first uninstall method),
// the two names and the uninstall program.
#define IDC_UNINSTALL_CONTROL_PANEL 1067
#define IDC_UNINSTALL_CONTROL_PANEL_NAME 1068
#define IDC_UNINSTALL_SHORTCUT_NAME 1070
#define IDC_UNINSTALL_PROGRAM 1072
