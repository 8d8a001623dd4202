/*
 * Gives the wizard's pages their common frame and their way out. A page procedure passes its
 * messages to HandlePageFrame first and calls InitPageFrame on WM_INITDIALOG, which also makes the
 * page the current one. FinishPage leaves the page's result with the main window and then destroys
 * the page, whose WM_DESTROY clears the current page again.
 */
#include "runtime/wizard/page_frame.h"

#include "runtime/resources/resource_ids.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/texts/wizard_texts.h"
#include "runtime/ui/current_page.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/page_notifications.h"
#include "runtime/ui/wizard_picture.h"

namespace cg {

HWND OpenPage(int templateId, DLGPROC procedure, LPARAM param) {
  return CreateDialogParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(templateId),
                            Session().mainWindow, procedure, param);
}

void InitPageFrame(HWND page, const TextPair* captionPart) {
  // The 4 extra bytes hold the three characters of " - " and the terminator.
  char caption[2 * kTextSize + 4];
  if (captionPart)
    wsprintfA(caption, "%s - %s", WindowTitle(), PickText(*captionPart, Language()));
  else
    lstrcpynA(caption, WindowTitle(), sizeof caption);
  SetWindowTextA(page, caption);
  HICON icon = LoadIconA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDI_INSTALL));
  SendMessageA(page, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageA(page, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  SetDlgItemTextA(page, IDC_STAMP_TEXT, Session().wizardStamp);
  SetCurrentPage(page);
}

BOOL HandlePageFrame(HWND page, UINT message, WPARAM wParam, int passMinimise) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(page, &paint);
      PaintWizardPicture(page, dc);
      EndPaint(page, &paint);
      return TRUE;
    }
    case WM_SYSCOMMAND:
      // The system uses the low four bits of wParam itself: 0xF022 masked gives 0xF020, which is
      // SC_MINIMIZE.
      if (passMinimise && (wParam & 0xFFF0) == SC_MINIMIZE) {
        PostMessageA(Session().mainWindow, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        // TRUE from a dialog procedure just says that the message was handled; its actual result
        // has to be stored here.
        SetWindowLongPtrA(page, DWLP_MSGRESULT, 0);
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      // Another page may have become the current one by now and must stay so. FALSE lets the
      // page's own WM_DESTROY case run as well.
      if (CurrentPage() == page) SetCurrentPage(NULL);
      return FALSE;
  }
  return FALSE;
}

void SetPageTexts(HWND page, const PageText* texts, int count) {
  for (int i = 0; i < count; ++i)
    SetDlgItemTextA(page, texts[i].id, PickText(*texts[i].text, Language()));
}

void SetTitledText(HWND page, int id, const TextPair& text) {
  char line[2 * kTextSize];
  wsprintfA(line, PickText(text, Language()), Session().productTitle);
  SetDlgItemTextA(page, id, line);
}

void ShowItem(HWND page, int id, int show) {
  ShowWindow(GetDlgItem(page, id), show ? SW_SHOW : SW_HIDE);
}

void FocusItem(HWND page, int id) {
  // TRUE says that wParam is a control's handle, not a direction to move in.
  SendMessageA(page, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(page, id)), TRUE);
}

int AskAbort(HWND page) {
  // No is the default button, so a stray Enter does not abort.
  return ShowMessage(page, PickText(kTextAbortQuestion, Language()),
                     MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void FinishPage(HWND page, int code, LPARAM value) {
  PostPageNotification(Session().mainWindow, code, value);
  DestroyWindow(page);
}

}  // namespace cg
