// The folder reserved words in the builder's dialogs: the editable lists that
// offer them, and the "<" buttons whose pop-up menu types a word into the
// field beside them. Which words each setting offers is settings/folder_words.h.
#pragma once

#include <windows.h>

#include <string>

#include "settings/folder_words.h"

namespace cg {
namespace ui {

// Fills an editable list with the words of a list picker, in their order.
void FillWordList(HWND list, WordPicker picker);

// Opens the menu of a menu picker at the mouse when the mouse is over the
// button, otherwise (from the keyboard) at the button's centre; the chosen
// word is typed into field at its caret, and field gets the focus.
void OpenWordMenu(HWND owner, HWND button, HWND field, WordPicker picker);

// Types text into a field (an edit field, or an editable list's field)
// character by character, as the keyboard would: it replaces a selection and
// counts as the author's edit.
void TypeIntoField(HWND field, const std::string& text);

// Asks dialog for its kAfterListChoiceCode message for list, so the dialog
// acts once the list has put the chosen entry's text into its field.
void PostAfterListChoice(HWND dialog, int list);

// Removes the selection of an editable list's field and leaves the caret
// behind the text, so a sub folder can be typed after a chosen word.
void PutCaretAtEnd(HWND list);

}  // namespace ui
}  // namespace cg
