/*
 * Shows the modal uninstall page and keeps it in step with the worker thread. Open fills the
 * controls and starts the worker, whose progress arrives as kPageNotification messages that Notify
 * turns into stage marks, bar steps and the final state. Close answers the one button, which asks
 * about aborting while the worker runs and closes the page once it is done. Page and worker share
 * uninstallRun: an abort only sets its flag there, and the page stays until the worker reports its
 * end.
 */
#include "runtime/uninstall/uninstall_page.h"

#include <stdio.h>
#include <windows.h>

#include "platform/text_rules.h"
#include "runtime/resources/resource_ids.h"
#include "runtime/rules/uninstall_records.h"
#include "runtime/session/run_state.h"
#include "runtime/texts/uninstall_texts.h"
#include "runtime/ui/current_page.h"
#include "runtime/ui/message_box.h"
#include "runtime/ui/page_notifications.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/wizard_picture.h"
#include "runtime/uninstall/uninstall_run.h"
#include "runtime/uninstall/uninstall_worker.h"
#include "settings/profile.h"
#include "settings/record_limits.h"

namespace cg {

namespace {

UninstallRun& run = uninstallRun;

// Module-level state of the one page.
struct PageState {
  HWND bar;
  HANDLE worker;
  int running;   // the first stage has begun
  int finished;  // the worker is done
  // The kBytesDone notifications received so far.
  uint32_t stepsDone;
  // The entries of the record, counted before the worker starts.
  uint32_t stepsTotal;
} page;

void SetPairText(HWND dialog, int id, const TextPair& text) {
  SetDlgItemTextA(dialog, id, PickText(text, Language()));
}

// The page text with the product title.
void SetPageText(HWND dialog, const TextPair& format) {
  // The title alone can fill kTextSize bytes, so the text around it needs room of its own.
  char text[2 * kTextSize];
  wsprintfA(text, PickText(format, Language()), run.title);
  SetDlgItemTextA(dialog, IDC_UNINSTALL_TEXT, text);
}

void Open(HWND dialog) {
  run.page = dialog;
  SetCurrentPage(dialog);
  HICON icon = LoadIconA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDI_UNINSTALL));
  SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  SetWindowTextA(dialog, WindowTitle());
  char stamp[kTextSize];
  ReadText(kSectionWindow, kRecordWizardStamp, "", stamp, sizeof stamp, run.recordPath);
  SetDlgItemTextA(dialog, IDC_STAMP_TEXT, stamp);
  SetPageText(dialog, kTextUninstalling);
  for (int i = 0; i < 5; ++i)
    SetPairText(dialog, IDC_FILES_STAGE + IDC_STAGE_STEP * i, kTextStageNames[i]);
  SetPairText(dialog, IDC_UNINSTALL_ABORT, kTextAbortUninstall);
  RECT place;
  GetWindowRect(GetDlgItem(dialog, IDC_BAR_PLACE), &place);
  // GetWindowRect gives screen coordinates. The rectangle is converted as two points into the
  // dialog's own, in which the child bar is placed.
  MapWindowPoints(NULL, dialog, reinterpret_cast<POINT*>(&place), 2);
  page.bar = CreateProgressBar(dialog, place);
  page.stepsTotal = TotalEntries(run.cursor.counts);
  // Started only after the bar and the step total are set, because Notify uses both.
  page.worker = StartUninstallWorker(dialog);
  if (!page.worker) {
    // Without a worker no kUninstallWorkerDone would ever end the page, so it closes here as
    // aborted.
    run.aborted = 1;
    EndDialog(dialog, 0);
  }
}

void Notify(HWND dialog, int code) {
  // Stage codes lie 10 apart and the mark controls IDC_STAGE_STEP apart: kStageFiles + 20 gives
  // index 2, the third mark.
  if (code >= kStageFiles && code <= kStageIni) {
    ShowWindow(GetDlgItem(dialog, IDC_FILES_MARK + IDC_STAGE_STEP * ((code - kStageFiles) / 10)),
               SW_SHOW);
    if (code == kStageFiles) {
      page.running = 1;
      // An empty record has no entries to count, so the bar is filled at once instead of staying
      // empty.
      if (page.stepsTotal == 0) SetProgress(page.bar, 1, 1);
    }
  } else if (code == kBytesDone) {
    ++page.stepsDone;
    if (page.stepsTotal) SetProgress(page.bar, page.stepsDone, page.stepsTotal);
  } else if (code == kUninstallWorkerDone) {
    page.finished = 1;
    if (run.aborted) {
      EndDialog(dialog, 0);
      return;
    }
    SetPageText(dialog, kTextUninstalled);
    SetPairText(dialog, IDC_UNINSTALL_ABORT, kTextOk);
    SetForegroundWindow(dialog);
    // With no restart to ask about, the page stays open showing the finished text, and the button,
    // now OK, ends it through Close. Otherwise the restart question is the last step and the page
    // closes after either answer.
    if (!run.restartNeeded) {
      MessageBeep(0);
      return;
    }
    if (ShowMessage(dialog, PickText(kTextAskRestart, Language()), MB_YESNO | MB_ICONQUESTION) ==
        IDYES)
      run.rebootRequested = 1;
    else
      ShowMessage(dialog, PickText(kTextRestartLater, Language()), MB_OK | MB_ICONEXCLAMATION);
    EndDialog(dialog, 1);
  }
}

// Before the first stage has begun neither branch applies, and the button does nothing.
void Close(HWND dialog) {
  if (page.finished) {
    EndDialog(dialog, 1);
  } else if (page.running) {
    // The worker waits meanwhile, so it starts nothing new while the user
    // decides.
    SuspendThread(page.worker);
    if (ShowMessage(dialog, PickText(kTextAskAbortUninstall, Language()),
                    MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
      run.aborted = 1;
    // Needed after both answers: an aborted worker must run on to notice the flag and send
    // kUninstallWorkerDone, which then closes the page with 0.
    ResumeThread(page.worker);
  }
}

INT_PTR CALLBACK UninstallPageProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      Open(dialog);
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(dialog, &paint);
      PaintWizardPicture(dialog, dc);
      EndPaint(dialog, &paint);
      return TRUE;
    }
    case WM_COMMAND:
      // IDCANCEL also arrives for the Esc key and the window's close box.
      if (LOWORD(wParam) == IDC_UNINSTALL_ABORT || LOWORD(wParam) == IDCANCEL) Close(dialog);
      return TRUE;
    case kPageNotification:
      Notify(dialog, static_cast<int>(wParam));
      return TRUE;
  }
  return FALSE;
}

}  // namespace

int ShowUninstallPage() {
  ZeroMemory(&page, sizeof page);
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_UNINSTALL_PROGRESS),
                                   NULL, UninstallPageProc, 0);
  SetCurrentPage(NULL);
  // Closed only now: the abort question may have been open when the worker
  // ended, and the worker is resumed after it.
  if (page.worker) CloseHandle(page.worker);
  // DialogBoxParamA returns -1 when the dialog cannot be made, which must not count as a finished
  // uninstallation.
  return result == 1;
}

}  // namespace cg
