// What every page of the install wizard shares: its caption, icon and stamp
// text, the wizard picture, minimising through the main window, the texts of
// its controls in the run's language and the question whether to abort.
#pragma once

#include <stdio.h>
#include <windows.h>

#include "runtime/texts/text_pair.h"

namespace cg {

// Opens a page as a modeless dialog owned by the main window; param is
// handed to its WM_INITDIALOG. Null when the template cannot be made.
HWND OpenPage(int templateId, DLGPROC procedure, LPARAM param);

// Caption (the title buffer, or "%s - %s" with captionPart), icon and stamp;
// the page becomes the current page.
void InitPageFrame(HWND page, const TextPair* captionPart);

// Painting of the picture, and minimising, which minimises the main window
// (and so the whole installation) when passMinimise is set. TRUE when the
// message was handled here.
BOOL HandlePageFrame(HWND page, UINT message, WPARAM wParam, int passMinimise);

struct PageText {
  int id;
  const TextPair* text;
};
void SetPageTexts(HWND page, const PageText* texts, int count);
// The text of id with its "%s" replaced by the product title.
void SetTitledText(HWND page, int id, const TextPair& text);
void ShowItem(HWND page, int id, int show);
// Moves the focus the way the dialog manager does (default button included).
void FocusItem(HWND page, int id);

// "Installation is not yet completed. Abort installation?"; 1 for yes.
int AskAbort(HWND page);

// Posts the page's notification to the main window and ends the page.
void FinishPage(HWND page, int code, LPARAM value);

// The close command of a page: the close box, Alt+F4, Esc, or a close the
// main window passed on.
inline int IsCloseCommand(UINT message, WPARAM wParam) {
  return message == WM_CLOSE || (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL);
}

}  // namespace cg
