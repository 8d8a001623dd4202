// Drives the wizard of a running installation from outside, as a user
// would: finds the page on the screen, reads and sets its controls by number,
// presses its buttons, and answers the message boxes it shows. Every call
// goes through window messages to the other process, so what a test sees is
// what the pages really did.
#pragma once

#include <stdio.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/win32/process_driver.h"

namespace cg::test {

const DWORD kPageWaitMs = 30000;

// A message box: a dialog whose buttons all have the standard answer ids
// (IDOK to IDCONTINUE) and which has no edit field. Pages and the runtime's
// own dialogs number their buttons from 1000 up.
bool IsMessageBox(HWND dialog);

// The visible top-level dialog of the process that is not a message box:
// the wizard page on the screen. Null when there is none.
HWND FindPage(DWORD processId);
// Waits for a page; with previous given, for one that is not that window
// (the next page after a click). Null on time-out or when the process ended.
HWND WaitForPage(const StartedProcess& process, DWORD timeoutMs = kPageWaitMs,
                 HWND previous = nullptr);
// Waits for a page whose control id shows exactly text.
HWND WaitForPageWithText(const StartedProcess& process, int id, const std::string& text,
                         DWORD timeoutMs = kPageWaitMs);

// A visible message box of the process, with its caption and text.
bool WaitForBox(const StartedProcess& process, SeenBox* seen, DWORD timeoutMs = kPageWaitMs);
// Ids of the box's buttons in their order on the box.
std::vector<int> BoxButtons(HWND box);
// Presses the box's button answer (IDOK, IDYES, IDNO, IDRETRY, IDCANCEL);
// false when the box has no such button.
bool AnswerBox(HWND box, int answer);

// Waits until the box is off the screen (an ended box may stay a hidden
// window for a while).
bool WaitForBoxClosed(HWND box, DWORD timeoutMs = kPageWaitMs);

// Texts through WM_GETTEXT, in the ANSI code page (949 for the runtime).
std::string WindowCaption(HWND window);
std::string ControlText(HWND dialog, int id);
bool ControlExists(HWND dialog, int id);
bool ControlEnabled(HWND dialog, int id);
bool ControlVisible(HWND dialog, int id);
// The dialog's default push button (DM_GETDEFID), or 0.
int DefaultButton(HWND dialog);

// Clicks the button as a user can: only when it is visible and enabled
// (false otherwise, and nothing is sent). The click is posted, so the call
// returns before the page has acted on it.
bool ClickButton(HWND dialog, int id);
// The window's close command, as the close box or Alt+F4 gives it (posted).
bool PostCloseCommand(HWND window);
// Replaces an edit field's text as typing would: the field's owner is told
// of the change and the field counts as edited. False when the field is
// missing, read-only or disabled.
bool TypeText(HWND dialog, int id, const std::string& text);
// Check box state, and ticking it to checked by a click when it differs.
bool IsChecked(HWND dialog, int id);
bool SetChecked(HWND dialog, int id, bool checked);

// Waits until the control shows text on the given page.
bool WaitForControlText(HWND dialog, int id, const std::string& text,
                        DWORD timeoutMs = kPageWaitMs);

// One line per top-level window of the process: class, visibility, caption
// and, for dialogs, the texts of their controls; for failure messages.
std::string DescribeWindows(DWORD processId);

// Starts a setup file as a user does and follows it to the runtime copy
// that the bootstrap starts from the Windows folder with "-I": the process
// that shows the wizard. Null when the bootstrap did not end with 0 or no
// such copy came up. A copy that an earlier case left running is ended
// first: a copy of the same installation would take this start for a
// second one and come to the front instead.
std::unique_ptr<StartedProcess> StartInstallation(const std::string& setupPath,
                                                  DWORD timeoutMs = kPageWaitMs);

}  // namespace cg::test
