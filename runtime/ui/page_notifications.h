// The notifications that the main window, the pages and the workers of the
// runtime send one another: message WM_USER with the code in wParam.
#pragma once

#include <stdio.h>
#include <windows.h>

namespace cg {

const UINT kPageNotification = WM_USER;

enum PageNotificationCode {
  kWelcomeDone = 1124,           // lParam 1 next, 0 cancel
  kLicenseDone = 1134,           // 1 next, 0 cancel
  kInformationDone = 1144,       // 1 next, 2 back, 0 cancel
  kFolderDone = 1154,            // 1 install, 2 back, 0 cancel
  kInstallationFinished = 1164,  // silent-tool worker -> main window
  kWorkerDone = 1174,            // 1 success, 0 failure
  kCloseMain = 1184,             // finish step -> main window
  kRollbackDone = 1194,          // rollback -> main window
  kClosePage = 1204,             // main window -> current page
  kItemText = 1214,              // lParam: the item's text
  kBytesDone = 1224,             // lParam: a byte count (uninstall page: a step)
  kToFront = 1234,               // main window -> itself after a restore
  kStageFiles = 1244,
  kStageFolders = 1254,
  kStageShortcuts = 1264,
  kStageRegistry = 1274,
  kStageIni = 1284,
  kUninstallWorkerDone = 1294,
};

// Sent (the receiver handles it before the call returns), for workers that
// talk to the current page.
inline LRESULT SendPageNotification(HWND to, int code, LPARAM value) {
  return SendMessageA(to, kPageNotification, code, value);
}

// Posted, for the main window's sequence.
inline void PostPageNotification(HWND to, int code, LPARAM value) {
  PostMessageA(to, kPageNotification, code, value);
}

}  // namespace cg
