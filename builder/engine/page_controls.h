// The page indexes and the page controls a build points at when it stops at
// a faulty setting or fills in an accepted default. #define only: the
// builder's resource script includes it through builder/ui/resource_ids.h.
#pragma once

// Pages in tab order.
#define CG_PAGE_GENERAL 0
#define CG_PAGE_WINDOW 1
#define CG_PAGE_INFO 2
#define CG_PAGE_SHORTCUTS 3
#define CG_PAGE_OTHER_FILES 4
#define CG_PAGE_REGISTRY 5
#define CG_PAGE_INI 6
#define CG_PAGE_RUN 7
#define CG_PAGE_UNINSTALL 8

// General page.
#define CG_FIELD_TITLE 1009
#define CG_FIELD_SOURCE_FOLDER 1010
#define CG_FIELD_INSTALL_FOLDER 1012
#define CG_FIELD_OUTPUT_FOLDER 1014
#define CG_FIELD_FILE_NAME 1016
#define CG_FIELD_VOLUME_SIZE 1017
// Window page.
#define CG_FIELD_WIZARD_BITMAP 1030
// Info page.
#define CG_FIELD_LICENSE_FILE 1047
#define CG_FIELD_PRE_INFO_FILE 1051
#define CG_FIELD_POST_INFO_FILE 1055
// Shortcuts page: the switch, the group name, the list and its edit button.
#define CG_FIELD_SHORTCUT_SWITCH 1021
#define CG_FIELD_PROGRAM_GROUP_NAME 1022
#define CG_FIELD_SHORTCUT_LIST 1024
#define CG_FIELD_SHORTCUT_EDIT 1026
// Other files page: the list and its edit button.
#define CG_FIELD_OTHER_FILE_LIST 1107
#define CG_FIELD_OTHER_FILE_EDIT 1109
// INI page: the list and its edit button.
#define CG_FIELD_INI_LIST 1101
#define CG_FIELD_INI_EDIT 1103
// Run page.
#define CG_FIELD_INSTALLER_PROGRAM 1083
#define CG_FIELD_RUN_APP_PROGRAM 1090
// Uninstall page.
#define CG_FIELD_UNINSTALL_METHOD 1067
#define CG_FIELD_CONTROL_PANEL_NAME 1068
#define CG_FIELD_UNINSTALL_SHORTCUT_NAME 1070
#define CG_FIELD_UNINSTALL_PROGRAM 1072
