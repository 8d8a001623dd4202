/*
 * Asks in a modal dialog whether one file may be deleted. AskDeleteFile picks the reason text and
 * the answer variable in uninstallRun by the kind of file and hands both to the dialog procedure,
 * which keeps the pointer in the dialog's user data and passes the choice on through it.
 * AskDeleteFile shows the dialog on every call without looking at an earlier answer, so that check
 * belongs before the call.
 */
#include "runtime/uninstall/delete_dialog.h"

#include <stdio.h>
#include <windows.h>

#include "platform/path_rules.h"
#include "runtime/install/existing_file.h"
#include "runtime/resources/resource_ids.h"
#include "runtime/rules/file_description.h"
#include "runtime/rules/removal_choices.h"
#include "runtime/session/run_state.h"
#include "runtime/texts/uninstall_texts.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/shorten_path.h"
#include "runtime/uninstall/uninstall_run.h"

namespace cg {

namespace {

// Lives on AskDeleteFile's stack, which is enough because DialogBoxParamA returns only after the
// dialog has ended.
struct Question {
  const char* path;
  int* answer;  // the variant's answer-for-all
  const TextPair* text;
};

void SetText(HWND dialog, int id, const TextPair& text) {
  SetDlgItemTextA(dialog, id, PickText(text, Language()));
}

void Fill(HWND dialog, const Question& question) {
  SetWindowTextA(dialog, WindowTitle());
  SetText(dialog, IDC_DELETE_REASON, *question.text);
  char folder[kTextSize];
  FolderPart(question.path, folder, sizeof folder);
  ShortenPath(GetDlgItem(dialog, IDC_DELETE_FOLDER), folder);
  ExistingFile file;
  // When the file cannot be read, the description is left out and the question is still asked.
  if (ReadExistingFile(question.path, &file)) {
    char description[2 * kTextSize];
    FormatFileDescription(FileNamePart(question.path), file.version, file.lastWrite, file.size,
                          description, sizeof description);
    SetDlgItemTextA(dialog, IDC_DELETE_FILE_TEXT, description);
  }
  SetText(dialog, IDC_DELETE_QUESTION, kTextDeleteAbove);
  SetText(dialog, IDC_NO_MORE_QUERY, kTextNoMoreQuery);
  SetText(dialog, IDC_YES_BUTTON, kTextYes);
  SetText(dialog, IDC_NO_BUTTON, kTextNo);
  SetText(dialog, IDC_UNINSTALL_ABORT, kTextAbortUninstall);
  // Keeping the file is the safe answer: No has the focus and is the default.
  SendMessageA(dialog, DM_SETDEFID, IDC_NO_BUTTON, 0);
  SetFocus(GetDlgItem(dialog, IDC_NO_BUTTON));
  MessageBeep(MB_ICONQUESTION);
}

INT_PTR CALLBACK DeleteDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_INITDIALOG stores it, and some messages arrive earlier, so only the command
  // branch uses it.
  Question* question = reinterpret_cast<Question*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      Fill(dialog, *reinterpret_cast<Question*>(lParam));
      // FALSE keeps the focus that Fill put on No; TRUE would let the dialog manager choose the
      // control.
      return FALSE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(dialog, &paint);
      DrawIcon(dc, 15, 15, LoadIconA(NULL, IDI_QUESTION));
      EndPaint(dialog, &paint);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_NO_MORE_QUERY:
          ToggleNoMoreQuery(question->answer);
          return TRUE;
        case IDC_YES_BUTTON:
          RememberDeleteAnswer(question->answer, 1);
          EndDialog(dialog, 1);
          return TRUE;
        case IDC_NO_BUTTON:
        // Escape arrives as IDCANCEL and counts as No.
        case IDCANCEL:
          RememberDeleteAnswer(question->answer, 0);
          EndDialog(dialog, 0);
          return TRUE;
        case IDC_UNINSTALL_ABORT:
          if (ShowMessage(dialog, PickText(kTextAskAbortUninstall, Language()),
                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
            // Ends with 0, so this file is kept, and leaves the answer for all untouched.
            // Declining the abort returns to the open dialog.
            uninstallRun.aborted = 1;
            EndDialog(dialog, 0);
          }
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

int AskDeleteFile(const char* path, DeleteQuestion kind) {
  Question question = {path, &uninstallRun.sharedAnswer, &kTextMayBeShared};
  if (kind == DeleteQuestion::kNotMadeHere) {
    question.answer = &uninstallRun.notMadeAnswer;
    question.text = &kTextNotMadeHere;
  }
  // Comparing with 1 also turns the -1 of a dialog that could not be created into 0, which keeps
  // the file.
  return DialogBoxParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_DELETE), uninstallRun.page,
                         DeleteDialogProc, reinterpret_cast<LPARAM>(&question)) == 1;
}

}  // namespace cg
