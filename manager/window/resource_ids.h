// Resource and control numbers of Rosterkeep. They are fixed: tests and
// anything that drives the window find its controls by these numbers.
#pragma once

#define IDI_MANAGER 128
#define IDD_MANAGER 102
#define IDD_PROJECT_INFO 129

#define IDC_COPY_TO_PANE2 1002
#define IDC_COPY_TO_PANE1 1003
#define IDC_NEW_PANE1 1005
#define IDC_OPEN_PANE1 1006
#define IDC_DELETE_PANE1 1007
#define IDC_NEW_PANE2 1008
#define IDC_OPEN_PANE2 1009
#define IDC_DELETE_PANE2 1010
#define IDC_CAPTION_PANE1 1012
#define IDC_CAPTION_PANE2 1013
#define IDC_COUNTS_PANE1 1014
#define IDC_LIST_PANE1 1015
#define IDC_LIST_PANE2 1016
#define IDC_COUNTS_PANE2 1017

// Value labels of the info box.
#define IDC_INFO_NAME 1016
#define IDC_INFO_TITLE 1017
#define IDC_INFO_SOURCE_FOLDER 1018
#define IDC_INFO_SETUP_FILE 1019
