// The progress page: starts the install worker, shows its item and bytes,
// and asks before letting the user abort it.
#include "runtime/install/install_worker.h"
#include "runtime/resources/resource_ids.h"
#include "runtime/session/install_session.h"
#include "runtime/session/run_state.h"
#include "runtime/texts/wizard_texts.h"
#include "runtime/ui/page_notifications.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/shorten_path.h"
#include "runtime/wizard/page_frame.h"
#include "runtime/wizard/wizard_pages.h"
#include "runtime/wizard/wizard_state.h"

namespace cg {

namespace {

const PageText kProgressTexts[] = {
    {IDC_ABORT_ADVICE, &kTextAbortAdvice},
    {IDC_INSTALLING_TO_LABEL, &kTextInstallingTo},
    {IDC_ITEM_LABEL, &kTextInstallingItem},
    {IDC_PROGRESS_LABEL, &kTextProgress},
    {IDC_ABORT, &kTextAbort},
};

HWND bar;
HANDLE worker;  // set while installing
// The total that the bar measures against, read once when the page opens.
uint32_t spaceNeeded;

void InitProgressPage(HWND page) {
  InitPageFrame(page, 0);
  SetTitledText(page, IDC_INSTALLING_TEXT, kTextInstalling);
  SetPageTexts(page, kProgressTexts, sizeof kProgressTexts / sizeof kProgressTexts[0]);
  ShortenPath(GetDlgItem(page, IDC_TARGET_FOLDER), Session().folders.installDir);
  RECT place;
  GetWindowRect(GetDlgItem(page, IDC_BAR_PLACE), &place);
  // The placeholder's rectangle is in screen coordinates, while the bar needs those of the page;
  // the RECT is converted as two points.
  MapWindowPoints(NULL, page, reinterpret_cast<POINT*>(&place), 2);
  bar = CreateProgressBar(page, place);
  spaceNeeded = SpaceNeeded();
  Wizard().bytesDone = 0;
  // Nothing to write: the bar is full from the start.
  if (spaceNeeded == 0) SetProgress(bar, 1, 1);
  // The worker starts from WM_TIMER half a second later, after WM_INITDIALOG has returned.
  SetTimer(page, kStartWorkerTimer, 500, NULL);
}

void StartWorker(HWND page) {
  // A timer repeats until it is killed; a second tick would start a second worker.
  KillTimer(page, kStartWorkerTimer);
  worker = StartInstallWorker(page);
  // No thread: the installation ends as a failed one, with the rollback.
  if (!worker) SendPageNotification(page, kWorkerDone, 0);
}

void AddBytes(uint32_t bytes) {
  uint32_t& done = Wizard().bytesDone;
  // Comparing with the remainder avoids an overflow of done + bytes, as long as done does not
  // exceed spaceNeeded. With spaceNeeded 1000 and done 900, 50 bytes give 950, while 150 exceed
  // the remaining 100 and give 1000.
  done = bytes > spaceNeeded - done ? spaceNeeded : done + bytes;
  if (spaceNeeded > 0) SetProgress(bar, done, spaceNeeded);
}

void Abort(HWND page) {
  // Without a worker, before the timer fires or after the worker has reported, there is nothing to
  // abort and the close command has no effect.
  if (!worker) return;
  // The worker waits while the user decides; it stops at its next check.
  SuspendThread(worker);
  // The request is set before the worker resumes, so its next check already finds it.
  if (AskAbort(page)) SetAbortRequested(1);
  ResumeThread(worker);
}

}  // namespace

HWND ProgressPageBar() { return bar; }

INT_PTR CALLBACK ProgressPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (HandlePageFrame(page, message, wParam, 1)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      InitProgressPage(page);
      return TRUE;
    case WM_TIMER:
      if (wParam == kStartWorkerTimer) StartWorker(page);
      return TRUE;
    case WM_DESTROY:
      bar = NULL;
      return FALSE;
    case kPageNotification:
      switch (wParam) {
        case kItemText:
          // lParam carries a pointer, so the sender has to keep the text valid until this message
          // has been handled.
          ShortenPath(GetDlgItem(page, IDC_ITEM_TEXT), reinterpret_cast<const char*>(lParam));
          return TRUE;
        case kBytesDone:
          AddBytes(static_cast<uint32_t>(lParam));
          return TRUE;
        case kWorkerDone:
          // 0 reports a failure; the abort request makes WorkerDone in the page sequence choose
          // the rollback.
          if (lParam == 0) SetAbortRequested(1);
          if (worker) CloseHandle(worker);
          // From here on Abort does nothing, so neither the system changes nor the rollback is
          // interrupted by its question. The handle is null already when no thread could be
          // started.
          worker = NULL;
          PostPageNotification(Session().mainWindow, kWorkerDone, lParam);
          return TRUE;
        case kClosePage:
          DestroyWindow(page);
          return TRUE;
      }
      return FALSE;
  }
  if (IsCloseCommand(message, wParam) || (message == WM_COMMAND && LOWORD(wParam) == IDC_ABORT)) {
    Abort(page);
    return TRUE;
  }
  return FALSE;
}

}  // namespace cg
