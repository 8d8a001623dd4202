// Resource and control numbers of CargoMkr. They are fixed: the build points
// at faulty fields by them, and tests drive the window by them. #define only,
// for the resource scripts. The numbers the build engine points at come from
// builder/engine/page_controls.h, so each is written once.
#pragma once

#include "builder/engine/page_controls.h"

// Resource types of the two images every build writes.
#define CG_RUNTIME_MODULE_TYPE "MODULE"
#define CG_WIZARD_BITMAP_TYPE "CGBITMAP"

// Images and pictures.
#define IDR_RUNTIME_MODULE 1188
#define IDR_WIZARD_BITMAP 1187
#define IDI_CARGOMAKER 1175
#define IDI_REGISTRY_KEY 1186
#define IDI_REGISTRY_STRING 1183
#define IDI_REGISTRY_DWORD 1184
#define IDI_REGISTRY_BINARY 1185
#define IDI_INI_ITEM 1182
#define IDB_TAB_IMAGES 1181
#define IDB_ABOUT 105
#define IDR_HAND_CURSOR 103
#define IDS_ABOUT_LINK_TARGET 1

// The main window.
#define IDD_MAIN_WINDOW 1000
#define IDC_PROJECT_LIST 1002
#define IDC_NEW_PROJECT 1003
#define IDC_RENAME_PROJECT 1004
#define IDC_DELETE_PROJECT 1005
#define IDC_BUILD 1006
#define IDC_PAGE_TABS 1007
// The system menu's command that opens the about box.
#define IDM_ABOUT 100

// New project and rename project.
#define IDD_NEW_PROJECT 1127
#define IDD_RENAME_PROJECT 1131
#define IDC_PROJECT_NAME 1128
#define IDC_PROJECT_NAME_OK 1129
#define IDC_PROJECT_NAME_CANCEL 1122

// About box.
#define IDD_ABOUT 1174
#define IDC_ABOUT_PICTURE 1190
#define IDC_ABOUT_NAME 1191
#define IDC_ABOUT_TEXT 1192
#define IDC_ABOUT_LINK 1193

// The nine page dialogs, in tab order.
#define IDD_GENERAL_PAGE 1008
#define IDD_WINDOW_PAGE 1029
#define IDD_INFO_PAGE 1045
#define IDD_SHORTCUTS_PAGE 1020
#define IDD_OTHER_FILES_PAGE 1105
#define IDD_REGISTRY_PAGE 1156
#define IDD_INI_PAGE 1099
#define IDD_RUN_PAGE 1081
#define IDD_UNINSTALL_PAGE 1062

// General page.
#define IDC_TITLE CG_FIELD_TITLE
#define IDC_SOURCE_FOLDER CG_FIELD_SOURCE_FOLDER
#define IDC_SOURCE_FOLDER_BROWSE 1011
#define IDC_INSTALL_FOLDER CG_FIELD_INSTALL_FOLDER
#define IDC_REGISTRY_FOLDER_EDIT 1020
#define IDC_FORCE_INSTALL_FOLDER 1021
#define IDC_OUTPUT_FOLDER CG_FIELD_OUTPUT_FOLDER
#define IDC_OUTPUT_FOLDER_BROWSE 1015
#define IDC_FILE_NAME CG_FIELD_FILE_NAME
#define IDC_LANGUAGE 1018
#define IDC_VOLUME_SIZE CG_FIELD_VOLUME_SIZE
#define IDC_CONFIRM_OVERWRITE 1013
#define IDC_NEED_RESTART 1019

// Registry folder editor.
#define IDD_REGISTRY_FOLDER 1184
#define IDC_REGISTRY_ROOT 1143
#define IDC_REGISTRY_SUBKEY 1144
#define IDC_REGISTRY_VALUE_NAME 1145
#define IDC_REGISTRY_SUB_FOLDER 1146
#define IDC_REGISTRY_FALLBACK 115
#define IDC_REGISTRY_OK 1121
#define IDC_REGISTRY_CANCEL 1122

// Build progress and completion.
#define IDD_PROGRESS 1168
#define IDC_PROGRESS_CANCEL 1169
#define IDC_PROGRESS_STATUS 1170
#define IDC_PROGRESS_ITEM 1171
#define IDC_PROGRESS_BAR_PLACE 1172
#define IDD_COMPLETION 1179
#define IDC_COMPLETION_TEXT 1130
#define IDC_COMPLETION_OK 1129
#define IDC_COMPLETION_TEST 1180
