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

// Window page: the wizard picture and stamp, the background window's switch,
// texts, fonts, colour swatches and preview.
#define IDC_WINDOW_BITMAP CG_FIELD_WIZARD_BITMAP
#define IDC_WINDOW_BITMAP_BROWSE 1031
#define IDC_WINDOW_STAMP 1032
#define IDC_WINDOW_BACKGROUND 1033
#define IDC_WINDOW_HEADER 1034
#define IDC_WINDOW_HEADER_FONT 1035
#define IDC_WINDOW_SHADOW 1036
#define IDC_WINDOW_FOOTER 1037
#define IDC_WINDOW_FOOTER_FONT 1038
#define IDC_WINDOW_PREVIEW 1039
#define IDC_WINDOW_COLOUR1 1040
#define IDC_WINDOW_HEADER_LABEL 1041
#define IDC_WINDOW_FOOTER_LABEL 1042
#define IDC_WINDOW_COLOUR_LABEL 1043
#define IDC_WINDOW_COLOUR2 1044

// The wizard picture chooser: a template that extends the open dialog. The
// standard controls take the place of 1119 (the system's stc32).
#define IDD_BITMAP_CHOOSER 1177
#define IDC_BITMAP_STANDARD_PLACE 1119
#define IDC_BITMAP_PICTURE 1178
#define IDC_BITMAP_INFO 1170
#define IDC_BITMAP_ADVICE 1171

// Info page: three groups of switch, label, path, browse and edit, and the
// post-install document's second switch.
#define IDC_INFO_LICENSE 1046
#define IDC_INFO_LICENSE_FILE CG_FIELD_LICENSE_FILE
#define IDC_INFO_LICENSE_BROWSE 1048
#define IDC_INFO_LICENSE_EDIT 1049
#define IDC_INFO_LICENSE_LABEL 1059
#define IDC_INFO_PRE_INFO 1050
#define IDC_INFO_PRE_INFO_FILE CG_FIELD_PRE_INFO_FILE
#define IDC_INFO_PRE_INFO_BROWSE 1052
#define IDC_INFO_PRE_INFO_EDIT 1053
#define IDC_INFO_PRE_INFO_LABEL 1060
#define IDC_INFO_POST_INFO 1054
#define IDC_INFO_POST_INFO_FILE CG_FIELD_POST_INFO_FILE
#define IDC_INFO_POST_INFO_BROWSE 1056
#define IDC_INFO_POST_INFO_EDIT 1057
#define IDC_INFO_POST_INFO_LABEL 1061
#define IDC_INFO_ALLOW_CANCEL_POST_INFO 1058

// The Info page's text editor (modeless).
#define IDD_TEXT_EDITOR 1123
#define IDC_EDITOR_TEXT 1126
#define IDC_EDITOR_SAVE 1124
#define IDC_EDITOR_CLOSE 1125
