#include "runtime/texts/wizard_texts.h"
#include "runtime/ui/page_notifications.h"
#include "runtime/wizard/page_frame.h"
#include "runtime/wizard/wizard_pages.h"

namespace cg {

namespace {

const int kNextButton = 1018;
const int kCancelButton = 1003;

const PageText kWelcomeTexts[] = {
    {1021, &kTextWelcomeAdvice},
    {1022, &kTextWelcomeButtons},
    {kNextButton, &kTextNext},
    {kCancelButton, &kTextCancel},
};

}  // namespace

INT_PTR CALLBACK WelcomePageProc(HWND page, UINT message, WPARAM wParam, LPARAM) {
  if (HandlePageFrame(page, message, wParam, 1)) return TRUE;
  if (message == WM_INITDIALOG) {
    InitPageFrame(page, 0);
    SetTitledText(page, 1020, kTextWelcome);
    SetPageTexts(page, kWelcomeTexts, sizeof kWelcomeTexts / sizeof kWelcomeTexts[0]);
    return TRUE;
  }
  // Leaving from the welcome page needs no question: nothing is done yet.
  if (IsCloseCommand(message, wParam) ||
      (message == WM_COMMAND && LOWORD(wParam) == kCancelButton)) {
    FinishPage(page, kWelcomeDone, 0);
    return TRUE;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == kNextButton) {
    FinishPage(page, kWelcomeDone, 1);
    return TRUE;
  }
  return FALSE;
}

}  // namespace cg
