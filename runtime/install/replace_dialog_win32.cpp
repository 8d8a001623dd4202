#include <stdio.h>
#include <windows.h>

#include "platform/path_rules.h"
#include "runtime/install/replace_dialog.h"
#include "runtime/rules/file_description.h"
#include "runtime/rules/install_choices.h"
#include "runtime/session/run_state.h"
#include "runtime/texts/install_texts.h"
#include "runtime/texts/wizard_texts.h"
#include "runtime/ui/current_page.h"
#include "runtime/ui/message_box.h"

namespace cg {

namespace {

enum {
  kYesButton = 1010,
  kNoButton = 1011,
  kAbortButton = 1012,
  kNoMoreQueryBox = 1013,
  kExistsText = 1014,
  kExistingFileText = 1015,
  kQuestionText = 1016,
  kNewFileText = 1017,
};

void SetText(HWND dialog, int id, const TextPair& text) {
  SetDlgItemTextA(dialog, id, PickText(text, Language()));
}

void SetDescription(HWND dialog, int id, const char* path, VersionPair version,
                    const LocalStamp& time, uint32_t size) {
  char text[kPathSize];
  FormatFileDescription(FileNamePart(path), version, time, size, text, sizeof text);
  SetDlgItemTextA(dialog, id, text);
}

void FillDialog(HWND dialog, const ReplaceQuestion& q) {
  SetWindowTextA(dialog, WindowTitle());
  char folder[kPathSize];
  char text[2 * kPathSize];
  FolderPart(q.destination, folder, sizeof folder);
  wsprintfA(text, PickText(kTextFileExists, Language()), folder);
  SetDlgItemTextA(dialog, kExistsText, text);
  SetDescription(dialog, kExistingFileText, q.destination, q.existing->version,
                 q.existing->lastWrite, q.existing->size);
  SetText(dialog, kQuestionText, kTextReplaceQuestion);
  VersionPair version = {q.block->versionHigh, q.block->versionLow};
  LocalStamp time = StampFromDosDateTime(static_cast<uint16_t>(q.block->dosDateTime >> 16),
                                         static_cast<uint16_t>(q.block->dosDateTime));
  SetDescription(dialog, kNewFileText, q.destination, version, time, q.block->uncompressedSize);
  SetText(dialog, kNoMoreQueryBox, kTextNoMoreQuery);
  SetText(dialog, kYesButton, kTextYes);
  SetText(dialog, kNoButton, kTextNo);
  SetText(dialog, kAbortButton, kTextAbort);
}

INT_PTR CALLBACK ReplaceDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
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
        SendMessageA(dialog, DM_SETDEFID, kNoButton, 0);
        SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, kNoButton)),
                     TRUE);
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
      if (id == kYesButton || id == kNoButton) {
        int replace = id == kYesButton;
        RememberReplaceAnswer(q->answer, replace,
                              IsDlgButtonChecked(dialog, kNoMoreQueryBox) == BST_CHECKED);
        EndDialog(dialog, replace);
      } else if (id == kAbortButton || id == IDCANCEL) {
        if (ShowMessage(dialog, PickText(kTextAbortQuestion, Language()),
                        MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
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
  return DialogBoxParamA(GetModuleHandleA(0), MAKEINTRESOURCEA(kReplaceDialogTemplate),
                         CurrentPage(), ReplaceDialogProc,
                         reinterpret_cast<LPARAM>(&question)) == 1;
}

}  // namespace cg
