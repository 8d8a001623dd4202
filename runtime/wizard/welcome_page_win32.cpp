/*
 * Runs the wizard's opening page, which sets its texts and then reports through FinishPage: 1 for
 * Next, 0 for Cancel or a close command. The main window goes on to the license step on 1 and ends
 * the run on 0. HandlePageFrame sees each message first, so painting and minimising are dealt with
 * there.
 */
#include "runtime/resources/resource_ids.h"
#include "runtime/texts/wizard_texts.h"
#include "runtime/ui/page_notifications.h"
#include "runtime/wizard/page_frame.h"
#include "runtime/wizard/wizard_pages.h"

namespace cg {

namespace {

const PageText kWelcomeTexts[] = {
    {IDC_WELCOME_ADVICE, &kTextWelcomeAdvice},
    {IDC_WELCOME_BUTTONS, &kTextWelcomeButtons},
    {IDC_NEXT, &kTextNext},
    {IDC_CANCEL, &kTextCancel},
};

}  // namespace

INT_PTR CALLBACK WelcomePageProc(HWND page, UINT message, WPARAM wParam, LPARAM) {
  if (HandlePageFrame(page, message, wParam, 1)) return TRUE;
  if (message == WM_INITDIALOG) {
    InitPageFrame(page, 0);
    SetTitledText(page, IDC_WELCOME_TEXT, kTextWelcome);
    SetPageTexts(page, kWelcomeTexts, sizeof kWelcomeTexts / sizeof kWelcomeTexts[0]);
    return TRUE;
  }
  // Leaving from the welcome page needs no question: nothing is done yet.
  if (IsCloseCommand(message, wParam) || (message == WM_COMMAND && LOWORD(wParam) == IDC_CANCEL)) {
    FinishPage(page, kWelcomeDone, 0);
    return TRUE;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == IDC_NEXT) {
    FinishPage(page, kWelcomeDone, 1);
    return TRUE;
  }
  return FALSE;
}

}  // namespace cg
