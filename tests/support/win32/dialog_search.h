// Finding the dialogs and message boxes a program shows, from the test:
// every visible top-level window of class "#32770" that a process owns, in
// the system's z order (the foremost first). A message box is such a dialog
// with its text as control 0xFFFF.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/win32/seen_box.h"

namespace cg::test {

// The process's visible dialogs, the foremost first.
std::vector<HWND> DialogsOf(DWORD processId);
// The foremost of them, or null.
HWND FirstDialogOf(DWORD processId);
// Those of them not in known; each one returned is added to known, so that a
// dialog is met once however long it stays up.
std::vector<HWND> NewDialogsOf(DWORD processId, std::vector<HWND>* known);

// What a message box says: fills window, caption, text and which pair of
// buttons it has.
void ReadBox(HWND box, SeenBox* seen);

}  // namespace cg::test
