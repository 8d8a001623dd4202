/*
 * Runs the deferred registrations from inside a modal dialog: WM_INITDIALOG sets the text and
 * starts a timer, and the first WM_TIMER does the work and ends the dialog.
 */
#include <stdio.h>
#include <windows.h>

#include "runtime/install/finishing_dialog.h"
#include "runtime/install/deferred_registration.h"
#include "runtime/resources/resource_ids.h"
#include "runtime/session/run_state.h"
#include "runtime/texts/install_texts.h"
#include "runtime/ui/current_page.h"
#include "runtime/ui/message_box.h"

namespace cg {

namespace {

void ReportFailure(const char* path, void*) {
  char message[512];
  wsprintfA(message, PickText(kTextRegisterFailed, Language()), path);
  ShowMessage(CurrentPage(), message, MB_OK | MB_ICONEXCLAMATION);
}

INT_PTR CALLBACK FinishingProc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    // Keeps the path pointer with the dialog for WM_TIMER, which doesn't carry it; the caller's
    // string outlives its use because DialogBoxParamA returns only after the dialog has ended.
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    SetCurrentPage(dialog);
    SetDlgItemTextA(dialog, IDC_FINISHING_TEXT, PickText(kTextFinishing, Language()));
    // The box is on the screen before the registrations keep the thread busy.
    SetTimer(dialog, 1, 1000, 0);
    return TRUE;
  }
  if (message == WM_TIMER) {
    // Stopped before the work starts: a message box from ReportFailure dispatches messages, and
    // another tick would start the registrations a second time.
    KillTimer(dialog, 1);
    RunDeferredRegistrations(reinterpret_cast<const char*>(GetWindowLongPtrA(dialog, DWLP_USER)),
                             ReportFailure, 0);
    // Cleared while the window still exists, so that the current page doesn't stay set to a
    // destroyed dialog.
    SetCurrentPage(0);
    EndDialog(dialog, 0);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

void RunFinishingDialog(const char* endInstallPath) {
  DialogBoxParamA(GetModuleHandleA(0), MAKEINTRESOURCEA(IDD_FINISHING), 0, FinishingProc,
                  reinterpret_cast<LPARAM>(endInstallPath));
}

}  // namespace cg
