/*
 * Puts the question about an existing file to the user as a modal dialog and turns the button
 * pressed into replace or keep. The question travels by pointer: AskReplace hands it to the
 * dialog, WM_INITDIALOG stores it in the window's user slot, and later messages read it back from
 * there. Yes and No pass through RememberReplaceAnswer, which gets the caller's answer field,
 * while a confirmed abort sets the abort flag instead.
 */
#include <stdio.h>
#include <windows.h>

#include "runtime/install/replace_dialog.h"
#include "platform/path_rules.h"
#include "runtime/resources/resource_ids.h"
#include "runtime/rules/file_description.h"
#include "runtime/rules/install_choices.h"
#include "runtime/session/run_state.h"
#include "runtime/texts/install_texts.h"
#include "runtime/texts/wizard_texts.h"
#include "runtime/ui/current_page.h"
#include "runtime/ui/message_box.h"
#include "settings/record_limits.h"

namespace cg {

namespace {

enum {};

void SetText(HWND dialog, int id, const TextPair& text) {
  SetDlgItemTextA(dialog, id, PickText(text, Language()));
}

void SetDescription(HWND dialog, int id, const char* path, VersionPair version,
                    const LocalStamp& time, uint32_t size) {
  char text[kTextSize];
  FormatFileDescription(FileNamePart(path), version, time, size, text, sizeof text);
  SetDlgItemTextA(dialog, id, text);
}

void FillDialog(HWND dialog, const ReplaceQuestion& q) {
  SetWindowTextA(dialog, WindowTitle());
  char folder[kTextSize];
  char text[2 * kTextSize];
  FolderPart(q.destination, folder, sizeof folder);
  wsprintfA(text, PickText(kTextFileExists, Language()), folder);
  SetDlgItemTextA(dialog, IDC_EXISTS_TEXT, text);
  SetDescription(dialog, IDC_EXISTING_FILE_TEXT, q.destination, q.existing->version,
                 q.existing->lastWrite, q.existing->size);
  SetText(dialog, IDC_REPLACE_QUESTION, kTextReplaceQuestion);
  VersionPair version = {q.block->versionHigh, q.block->versionLow};
  // The upper 16 bits go in first and the lower 16 second: 0x12345678 is passed as 0x1234 and
  // 0x5678.
  LocalStamp time = StampFromDosDateTime(static_cast<uint16_t>(q.block->dosDateTime >> 16),
                                         static_cast<uint16_t>(q.block->dosDateTime));
  SetDescription(dialog, IDC_NEW_FILE_TEXT, q.destination, version, time,
                 q.block->uncompressedSize);
  SetText(dialog, IDC_NO_MORE_QUERY, kTextNoMoreQuery);
  SetText(dialog, IDC_YES_BUTTON, kTextYes);
  SetText(dialog, IDC_NO_BUTTON, kTextNo);
  SetText(dialog, IDC_ABORT, kTextAbort);
}

INT_PTR CALLBACK ReplaceDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_INITDIALOG has stored it, so the handling of messages that can come earlier must
  // not use it.
  const ReplaceQuestion* q =
      reinterpret_cast<const ReplaceQuestion*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      q = reinterpret_cast<const ReplaceQuestion*>(lParam);
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      FillDialog(dialog, *q);
      MessageBeep(MB_ICONQUESTION);
      // Keeping the file is the likely answer when the package's is older.
      if (PackageFileAge(*q->block, *q->existing) == FileAge::kOlder) {
        SendMessageA(dialog, DM_SETDEFID, IDC_NO_BUTTON, 0);
        // The focus is set here by hand, so FALSE is returned; TRUE would let the system put it on
        // its own first choice.
        SendMessageA(dialog, WM_NEXTDLGCTL,
                     reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDC_NO_BUTTON)), TRUE);
        return FALSE;
      }
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(dialog, &paint);
      DrawIcon(dc, 15, 15, LoadIconA(0, reinterpret_cast<LPCSTR>(IDI_QUESTION)));
      EndPaint(dialog, &paint);
      return TRUE;
    }
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      if (id == IDC_YES_BUTTON || id == IDC_NO_BUTTON) {
        int replace = id == IDC_YES_BUTTON;
        RememberReplaceAnswer(q->answer, replace,
                              IsDlgButtonChecked(dialog, IDC_NO_MORE_QUERY) == BST_CHECKED);
        EndDialog(dialog, replace);
      } else if (id == IDC_ABORT || id == IDCANCEL) {
        // Escape arrives as IDCANCEL and counts as the abort button. Without a Yes here the dialog
        // stays open.
        if (ShowMessage(dialog, PickText(kTextAbortQuestion, Language()),
                        MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
          // Set before the dialog ends, so the caller finds the flag when it gets 0 and can tell
          // an abort from a No.
          SetAbortRequested(1);
          EndDialog(dialog, 0);
        }
      }
      return TRUE;
    }
  }
  return FALSE;
}

}  // namespace

int AskReplace(const ReplaceQuestion& question) {
  // Only the Yes button ends with 1; a dialog that cannot be created gives -1 or 0, so the file is
  // kept.
  return DialogBoxParamA(GetModuleHandleA(0), MAKEINTRESOURCEA(IDD_REPLACE), CurrentPage(),
                         ReplaceDialogProc, reinterpret_cast<LPARAM>(&question)) == 1;
}

}  // namespace cg
