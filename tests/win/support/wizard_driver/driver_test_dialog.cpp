// A small wizard for trying the driver on: modeless pages owned by a hidden
// main window, as the runtime has them. Its exit code tells the test how it
// ended: 3 stopped after the question, 10 or 11 finished (11 with the box
// ticked), 98 or 99 a button was pressed that no user can reach.
#include <stdio.h>
#include <windows.h>

#include "tests/win/support/wizard_driver/driver_test_dialog_ids.h"

namespace {

const char kCaption[] = "Driver test";

HWND mainWindow = nullptr;
HWND currentPage = nullptr;
int changes = 0;  // edit notifications of the folder field
int retries = 0;
// Page one fills this and the two flags below when Next is pressed, and page two shows them; by
// then the controls they came from are gone.
char typed[260] = "";
int ticked = 0;
int edited = 0;

INT_PTR CALLBACK PageTwoProc(HWND page, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    SetWindowTextA(page, kCaption);
    SetDlgItemTextA(page, kTitleText, "Page two");
    SetDlgItemTextA(page, kTypedText, typed);
    char state[64];
    wsprintfA(state, "checked=%d edited=%d changes=%d", ticked, edited, changes);
    SetDlgItemTextA(page, kStateText, state);
    SetDlgItemTextA(page, kOkButton, "OK");
    return TRUE;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == kOkButton) PostQuitMessage(10 + ticked);
  return FALSE;
}

// Serves both the Cancel button and the close command. The box disables the page until it is
// answered, and its default is No, so Enter alone does not end the program.
void AskToStop(HWND page) {
  if (MessageBoxA(page, "Really stop?", kCaption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) ==
      IDYES) {
    PostQuitMessage(3);
  }
}

INT_PTR CALLBACK PageOneProc(HWND page, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowTextA(page, kCaption);
      SetDlgItemTextA(page, kTitleText, "Page one");
      SetDlgItemTextA(page, kKoreanText, "설치 폴더 선택");
      SetDlgItemTextA(page, kReadOnlyEdit, "fixed");
      SetDlgItemTextA(page, kTickBox, "Tick");
      SetDlgItemTextA(page, kNextButton, "Next");
      SetDlgItemTextA(page, kCancelButton, "Cancel");
      SetDlgItemTextA(page, kRetryButton, "Retry?");
      return TRUE;
    case WM_CLOSE:
      AskToStop(page);
      // TRUE keeps the default dialog procedure from turning the close into an IDCANCEL command.
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kFolderEdit:
          // Edit fields send other notifications too, such as focus changes. Page one gives this
          // field no text of its own, so a single replacement from outside counts as 1.
          if (HIWORD(wParam) == EN_CHANGE) ++changes;
          break;
        case kCancelButton:
          AskToStop(page);
          break;
        case kRetryButton:
          // Cancel leaves the count alone, so Retry, Cancel, Retry ends at retries=2.
          if (MessageBoxA(page, "Try again?", kCaption, MB_RETRYCANCEL | MB_ICONEXCLAMATION) ==
              IDRETRY) {
            char count[32];
            wsprintfA(count, "retries=%d", ++retries);
            SetDlgItemTextA(page, kRetryCount, count);
          }
          break;
        case kDisabledButton:
          PostQuitMessage(99);
          break;
        case kHiddenButton:
          PostQuitMessage(98);
          break;
        case kNextButton:
          // All three answers are read before DestroyWindow, which takes the controls with the
          // page.
          GetDlgItemTextA(page, kFolderEdit, typed, sizeof typed);
          ticked = IsDlgButtonChecked(page, kTickBox) == BST_CHECKED;
          edited = SendDlgItemMessageA(page, kFolderEdit, EM_GETMODIFY, 0, 0) != 0;
          DestroyWindow(page);
          // The new page replaces the destroyed one at once, since the message loop hands
          // currentPage to IsDialogMessageA.
          currentPage = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kPageTwo),
                                           mainWindow, PageTwoProc, 0);
          break;
      }
      return TRUE;
  }
  return FALSE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = "CGDT";
  RegisterClassA(&windowClass);
  // Never made visible; it exists to own the pages.
  mainWindow = CreateWindowExA(0, "CGDT", kCaption, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 9999,
                               9999, 0, 0, nullptr, nullptr, instance, nullptr);
  currentPage =
      CreateDialogParamA(instance, MAKEINTRESOURCEA(kPageOne), mainWindow, PageOneProc, 0);
  if (!mainWindow || !currentPage) return 1;
  MSG message;
  // Ends on WM_QUIT, which gives 0, and on an error, which gives -1.
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    // Gives the modeless page its Tab and Enter keys; a message handled here must not be
    // dispatched a second time.
    if (currentPage && IsDialogMessageA(currentPage, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  // WM_QUIT carries the number given to PostQuitMessage.
  return static_cast<int>(message.wParam);
}
