// State that every part of one runtime run shares: the language flag and the
// title buffer that captions the main window, the pages and every message box.
#pragma once

namespace cg {

// Back to the start of a run: title "Cargomaker", language 1 (English), since
// messages shown before a package is read exist in English alone.
void ResetRunState();

// 0 is Korean, any other value English.
int Language();
void SetLanguage(int language);

const char* WindowTitle();
// "%s 설치" in Korean, "Installation of %s" in English, with the product title;
// set the language first.
void SetProductTitle(const char* productTitle);
// Replaces the whole title (the uninstaller has forms of its own).
void SetWindowTitle(const char* title);

// Set when the user aborts, when a volume prompt is cancelled or when a
// worker fails; workers read it between items. A plain flag: one writer at a
// time, and the page suspends the worker while it asks.
int AbortRequested();
void SetAbortRequested(int abort);

}  // namespace cg
