/*
 * Picks the next page or step from each notification that reaches the main window. For the page
 * codes, value 0 ends the run, 1 goes forward and 2 goes back. After the folder page the progress
 * page stays up through the worker and then the system changes or the rollback, until it is sent
 * kClosePage.
 */
#include "runtime/wizard/page_sequence.h"

#include "runtime/resources/resource_ids.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/system/system_changes.h"
#include "runtime/texts/wizard_texts.h"
#include "runtime/ui/current_page.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/page_notifications.h"
#include "runtime/uninstall/rollback.h"
#include "runtime/wizard/finish_step.h"
#include "runtime/wizard/page_frame.h"
#include "runtime/wizard/wizard_pages.h"
#include "runtime/wizard/wizard_state.h"

namespace cg {

namespace {

void ShowLicensePage() { OpenPage(IDD_TEXT_PAGE, TextPageProc, 1); }
void ShowInformationPage() { OpenPage(IDD_TEXT_PAGE, TextPageProc, 0); }

// Stands in for a page that has no text to show: the main window gets the same code and value as
// if the user had pressed Next there.
void Next(HWND mainWindow, int code) { PostPageNotification(mainWindow, code, 1); }

// A failed worker takes the rollback path too, because the progress page sets the abort request
// when the worker reports 0.
void WorkerDone(HWND page) {
  if (!AbortRequested()) {
    SetDlgItemTextA(page, IDC_ITEM_TEXT, PickText(kTextSystemUpdates, Language()));
    RunSystemChanges(page);
    return;
  }
  SetDlgItemTextA(page, IDC_ITEM_TEXT, "");
  EnableWindow(GetDlgItem(page, IDC_ABORT), FALSE);
  StartRollback(ProgressPageBar());
}

// When a restart is needed, either answer ends the run without the finish step; Yes also sets
// rebootRequested. Otherwise the finish step starts at once in this run.
void InstallationFinished(HWND mainWindow, HWND page) {
  SetDlgItemTextA(page, IDC_ITEM_TEXT, "");
  InstallSession& session = Session();
  if (session.restartNeeded) {
    SetForegroundWindow(page);
    if (ShowMessage(page, PickText(kTextRestartQuestion, Language()), MB_YESNO | MB_ICONQUESTION) ==
        IDYES)
      session.rebootRequested = 1;
    else
      ShowMessage(page, PickText(kTextRestartLater, Language()), MB_OK | MB_ICONEXCLAMATION);
    SendPageNotification(page, kClosePage, 0);
    DestroyWindow(mainWindow);
    return;
  }
  SendPageNotification(page, kClosePage, 0);
  Wizard().afterRestart = 0;
  StartFinishStep();
}

}  // namespace

void OpenWelcomePage() { OpenPage(IDD_WELCOME_PAGE, WelcomePageProc, 0); }

void HandleWizardNotification(HWND mainWindow, WPARAM code, LPARAM value) {
  InstallSession& session = Session();
  HWND page = CurrentPage();
  // Every page may be left: the run then ends with the main window.
  if (value == 0 && code >= kWelcomeDone && code <= kFolderDone) {
    // The range test needs the page codes to be consecutive from kWelcomeDone to kFolderDone, with
    // kWorkerDone outside them: a failed worker also reports 0, but must still reach its rollback.
    DestroyWindow(mainWindow);
    return;
  }
  switch (code) {
    case kWelcomeDone:
      if (session.licenseText)
        ShowLicensePage();
      else
        Next(mainWindow, kLicenseDone);
      return;
    case kLicenseDone:
      if (session.preInstallText) {
        // Reached going forward, so the information page puts the focus on Next; kFolderDone sets
        // 1 on the way back, which puts it on Prev if there is a license.
        Wizard().cameBack = 0;
        ShowInformationPage();
      } else {
        Next(mainWindow, kInformationDone);
      }
      return;
    case kInformationDone:
      // 2 comes from the Prev button of the information page, which is shown when there is a
      // license text to go back to.
      if (value == 2)
        ShowLicensePage();
      else
        OpenPage(IDD_FOLDER_PAGE, FolderPageProc, 0);
      return;
    case kFolderDone:
      if (value == 1) {
        OpenPage(IDD_PROGRESS_PAGE, ProgressPageProc, 0);
        return;
      }
      Wizard().cameBack = 1;
      if (session.preInstallText)
        ShowInformationPage();
      else
        ShowLicensePage();
      return;
    case kWorkerDone:
      WorkerDone(page);
      return;
    case kInstallationFinished:
      InstallationFinished(mainWindow, page);
      return;
    case kRollbackDone:
      SendPageNotification(page, kClosePage, 0);
      DestroyWindow(mainWindow);
      return;
    case kCloseMain:
      DestroyWindow(mainWindow);
      return;
    case kToFront:
      // The page was hidden with its minimised owner; the system shows it
      // again only when the owner itself was active.
      ShowOwnedPopups(mainWindow, TRUE);
      if (page) SetForegroundWindow(page);
      return;
  }
}

}  // namespace cg
