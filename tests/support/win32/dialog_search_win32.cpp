/*
 * Finds a process's dialogs by walking the top-level windows and reads what a message box shows.
 * DialogsOf does the search, and the other two finders are built on its result, so they share its
 * order and its filter. Nothing is kept between calls except the known list the caller passes in.
 */
#include "tests/support/win32/dialog_search.h"

#include <algorithm>

namespace cg::test {

namespace {

struct Search {
  DWORD processId;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectDialog(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // Longer class names are cut to 15 characters, which still cannot equal the six of "#32770"; a
  // failed call leaves the name empty and the window is passed over.
  char className[16] = "";
  GetClassNameA(window, className, sizeof className);
  if (owner == search->processId && IsWindowVisible(window) && lstrcmpA(className, "#32770") == 0)
    search->found.push_back(window);
  // TRUE keeps the enumeration going, so later dialogs are found too.
  return TRUE;
}

std::string WindowText(HWND window) {
  char text[2048] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

}  // namespace

std::vector<HWND> DialogsOf(DWORD processId) {
  Search search = {processId, {}};
  // EnumWindows returns only after the last callback, so passing the address of a local is enough.
  EnumWindows(CollectDialog, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FirstDialogOf(DWORD processId) {
  std::vector<HWND> dialogs = DialogsOf(processId);
  return dialogs.empty() ? nullptr : dialogs.front();
}

std::vector<HWND> NewDialogsOf(DWORD processId, std::vector<HWND>* known) {
  std::vector<HWND> fresh;
  for (HWND dialog : DialogsOf(processId)) {
    if (std::find(known->begin(), known->end(), dialog) != known->end()) continue;
    known->push_back(dialog);
    fresh.push_back(dialog);
  }
  return fresh;
}

void ReadBox(HWND box, SeenBox* seen) {
  seen->window = box;
  seen->caption = WindowText(box);
  HWND text = GetDlgItem(box, 0xFFFF);
  seen->text = text != nullptr ? WindowText(text) : std::string();
  // Both buttons of a pair must exist, so a box with OK and Cancel leaves yesNo and retryCancel
  // false.
  seen->yesNo = GetDlgItem(box, IDYES) != nullptr && GetDlgItem(box, IDNO) != nullptr;
  seen->retryCancel = GetDlgItem(box, IDRETRY) != nullptr && GetDlgItem(box, IDCANCEL) != nullptr;
}

}  // namespace cg::test
