// The license page and the pre-install information page: one template, a
// read-only text box and, by mode, I Agree or Prev.
#include "runtime/resources/resource_ids.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/texts/wizard_texts.h"
#include "runtime/ui/page_notifications.h"
#include "runtime/wizard/page_frame.h"
#include "runtime/wizard/wizard_pages.h"
#include "runtime/wizard/wizard_state.h"

namespace cg {

namespace {

const PageText kButtonTexts[] = {
    {IDC_NEXT, &kTextNext},
    {IDC_CANCEL, &kTextCancel},
};

HWND textPage;    // the page while it is up, for the key filter
int licenseMode;  // 1 license, 0 pre-install information

int DoneCode() { return licenseMode ? kLicenseDone : kInformationDone; }

void InitTextPage(HWND page, int license) {
  textPage = page;
  licenseMode = license;
  InitPageFrame(page, license ? &kTextLicense : &kTextInformation);
  SetPageTexts(page, kButtonTexts, 2);
  const char* text = license ? Session().licenseText : Session().preInstallText;
  SetDlgItemTextA(page, IDC_TEXT_BOX, text ? text : "");
  SetDlgItemTextA(page, IDC_PREV, PickText(license ? kTextAgree : kTextPrev, Language()));
  WizardState& wizard = Wizard();
  if (license) {
    EnableWindow(GetDlgItem(page, IDC_NEXT), wizard.licenseAgreed);
    EnableWindow(GetDlgItem(page, IDC_PREV), !wizard.licenseAgreed);
    FocusItem(page, wizard.licenseAgreed ? IDC_NEXT : IDC_CANCEL);
  } else {
    ShowItem(page, IDC_PREV, Session().licenseText != 0);
    FocusItem(page, wizard.cameBack && Session().licenseText ? IDC_PREV : IDC_NEXT);
  }
}

void Agree(HWND page) {
  Wizard().licenseAgreed = 1;
  EnableWindow(GetDlgItem(page, IDC_NEXT), TRUE);
  FocusItem(page, IDC_NEXT);
  EnableWindow(GetDlgItem(page, IDC_PREV), FALSE);
}

void Close(HWND page) {
  // Before the license is agreed to, leaving needs no question.
  if ((licenseMode && !Wizard().licenseAgreed) || AskAbort(page)) FinishPage(page, DoneCode(), 0);
}

}  // namespace

INT_PTR CALLBACK TextPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (HandlePageFrame(page, message, wParam, 1)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      InitTextPage(page, lParam != 0);
      return FALSE;  // the focus is set
    case WM_CTLCOLORSTATIC:
      // The read-only text box is drawn on white, as an editable one.
      if (reinterpret_cast<HWND>(lParam) == GetDlgItem(page, IDC_TEXT_BOX)) {
        SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
        return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
      }
      return FALSE;
    case WM_DESTROY:
      textPage = NULL;
      return FALSE;
  }
  if (IsCloseCommand(message, wParam)) {
    Close(page);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  switch (LOWORD(wParam)) {
    case IDC_CANCEL:
      Close(page);
      return TRUE;
    case IDC_NEXT:
      FinishPage(page, DoneCode(), 1);
      return TRUE;
    case IDC_PREV:
      if (licenseMode)
        Agree(page);
      else
        FinishPage(page, kInformationDone, 2);
      return TRUE;
  }
  return FALSE;
}

int FilterTextPageKey(const MSG& message) {
  if (!textPage || message.message != WM_KEYDOWN || GetForegroundWindow() != textPage) return 0;
  HWND box = GetDlgItem(textPage, IDC_TEXT_BOX);
  HWND focus = GetFocus();
  if (focus == box) return 0;
  int scroll = -1;
  switch (message.wParam) {
    case VK_PRIOR:
      scroll = SB_PAGEUP;
      break;
    case VK_NEXT:
      scroll = SB_PAGEDOWN;
      break;
    case VK_UP:
      scroll = SB_LINEUP;
      break;
    case VK_DOWN:
      scroll = SB_LINEDOWN;
      break;
    case VK_RIGHT:
      // From Cancel the arrow would move the focus onto Next, which must
      // not be reached before the license is agreed to.
      return focus == GetDlgItem(textPage, IDC_CANCEL);
    default:
      return 0;
  }
  SendMessageA(box, WM_VSCROLL, scroll, 0);
  return 1;
}

}  // namespace cg
