// Resource and control numbers of Setuprun. They are fixed: the resource
// scripts, the pages and dialogs, and the tests that drive them by number
// all take them from here. A number that two templates share means the same
// kind of control on both.
#pragma once

// Icons: the main window and the install pages, the uninstall pages, and
// the small marks of the uninstall progress page.
#define IDI_INSTALL 1055
#define IDI_UNINSTALL 1056
#define IDI_STAGE_MARK 1057

// Dialog templates.
#define IDD_FINISHING 1058  // the box that performs registrations after a restart
#define IDD_FINISH_PAGE 1059
#define IDD_WELCOME_PAGE 1060
#define IDD_TEXT_PAGE 1061  // the license or the pre-install information
#define IDD_FOLDER_PAGE 1062
#define IDD_PROGRESS_PAGE 1063
#define IDD_UNINSTALL_PROGRESS 1064
#define IDD_REPLACE 1065
#define IDD_DELETE 1066

// The frame every full-size page shares.
#define IDC_PICTURE_FRAME 1008
#define IDC_STAMP_TEXT 1009
#define IDC_NEXT 1018
#define IDC_CANCEL 1003
#define IDC_PREV 1072  // "I Agree" on the license page
// The install folder: the folder page's group box, the progress page's text.
#define IDC_TARGET_FOLDER 1007
// Where the progress bar is put on the progress and uninstall pages.
#define IDC_BAR_PLACE 1029

// Welcome page.
#define IDC_WELCOME_TEXT 1020
#define IDC_WELCOME_ADVICE 1021
#define IDC_WELCOME_BUTTONS 1022

// License or information page.
#define IDC_TEXT_BOX 1019

// Install folder page.
#define IDC_FOLDER_FIELD 1000
#define IDC_BROWSE 1001
#define IDC_INSTALL 1002
#define IDC_INSTALLED_TO_TEXT 1004
#define IDC_FOLDER_CHOICE_TEXT 1005
#define IDC_SPACE_TEXT 1006

// Progress page.
#define IDC_INSTALLING_TEXT 1023
#define IDC_ABORT_ADVICE 1024
#define IDC_INSTALLING_TO_LABEL 1025
#define IDC_ITEM_LABEL 1026
#define IDC_ITEM_TEXT 1027
#define IDC_PROGRESS_LABEL 1028
#define IDC_ABORT 1012  // also the replace dialog's abort button

// Finish page.
#define IDC_OK_BUTTON 1034
#define IDC_RUN_BOX 1035
#define IDC_INFO_BOX 1036
#define IDC_FINISH_TEXT 1037

// Replace and delete dialogs.
#define IDC_YES_BUTTON 1010
#define IDC_NO_BUTTON 1011
#define IDC_NO_MORE_QUERY 1013
#define IDC_EXISTS_TEXT 1014
#define IDC_EXISTING_FILE_TEXT 1015
#define IDC_REPLACE_QUESTION 1016
#define IDC_NEW_FILE_TEXT 1017
#define IDC_DELETE_REASON 1039
#define IDC_DELETE_FOLDER 1040
#define IDC_DELETE_FILE_TEXT 1041
#define IDC_DELETE_QUESTION 1042

// Finishing box.
#define IDC_FINISHING_TEXT 1033

// Uninstall progress page: its text, then five stages, each a mark and a
// name, numbered in that alternation from 1044 to 1053.
#define IDC_UNINSTALL_TEXT 1043
#define IDC_FILES_MARK 1044
#define IDC_FILES_STAGE 1045
#define IDC_FOLDERS_MARK 1046
#define IDC_FOLDERS_STAGE 1047
#define IDC_SHORTCUTS_MARK 1048
#define IDC_SHORTCUTS_STAGE 1049
#define IDC_REGISTRY_MARK 1050
#define IDC_REGISTRY_STAGE 1051
#define IDC_INI_MARK 1052
#define IDC_INI_STAGE 1053
// From one stage's mark (or name) to the next stage's.
#define IDC_STAGE_STEP (IDC_FOLDERS_MARK - IDC_FILES_MARK)
// The uninstall page's Abort, later Ok, and the delete dialog's Abort.
#define IDC_UNINSTALL_ABORT 1038
