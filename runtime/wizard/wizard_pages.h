// The pages of the install wizard, each a dialog procedure over its
// template. The main window opens them (see page_sequence.h); each reports
// with its page notification and ends itself.
#pragma once

#include <stdio.h>
#include <windows.h>

namespace cg {

INT_PTR CALLBACK WelcomePageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
// The text page (IDD_TEXT_PAGE) takes 1 for the license, 0 for the
// pre-install information.
INT_PTR CALLBACK TextPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK FolderPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ProgressPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

// Keys that the text page takes before the dialog manager sees them: the
// scroll keys go to its text box while that does not have the focus. 1 when
// the message was swallowed.
int FilterTextPageKey(const MSG& message);

// The progress page's bar, which the rollback runs back; null without one.
HWND ProgressPageBar();
// Timer of the progress page that starts the install worker.
const UINT_PTR kStartWorkerTimer = 1;

}  // namespace cg
