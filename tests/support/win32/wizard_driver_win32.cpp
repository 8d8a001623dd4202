/*
 * Finds another process's dialogs by polling and works them by window messages. A survey of a
 * dialog's children decides whether it is a message box or a page, and the waits repeat that
 * search every 20 ms until success or time-out. Reads go through Ask, which limits each send, so a
 * hung page gives 0 or empty text instead of blocking the test. Clicks and answers are only
 * posted, so a caller must wait for their effect with one of the waiting functions.
 */
#include "tests/support/win32/wizard_driver.h"

#include <algorithm>

#include "tests/support/win32/dialog_search.h"

namespace cg::test {

namespace {

// Limit for one message; TextOf sends two, so a single read can take about 10 seconds.
const UINT kAnswerTimeoutMs = 5000;
const DWORD kPollMs = 20;

std::string ClassOf(HWND window) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

// The count of buttons includes hidden ones, since they too help to tell a box from a page;
// buttonPlaces leaves them out.
struct ChildSurvey {
  int buttons = 0;
  bool otherButton = false;
  bool edit = false;
  std::vector<std::pair<int, int>> buttonPlaces;  // (x, id) of visible buttons
};

BOOL CALLBACK SurveyChild(HWND child, LPARAM param) {
  auto* survey = reinterpret_cast<ChildSurvey*>(param);
  std::string name = ClassOf(child);
  int id = GetDlgCtrlID(child);
  if (lstrcmpiA(name.c_str(), "Button") == 0) {
    ++survey->buttons;
    // Check boxes, radio buttons and group boxes have the class Button as well, so one of them
    // with an id such as 1000 is enough to rule out a message box.
    if (id < IDOK || id > IDCONTINUE) survey->otherButton = true;
    if (IsWindowVisible(child)) {
      RECT rect;
      GetWindowRect(child, &rect);
      survey->buttonPlaces.push_back({rect.left, id});
    }
  } else if (lstrcmpiA(name.c_str(), "Edit") == 0) {
    survey->edit = true;
  }
  return TRUE;
}

ChildSurvey Survey(HWND dialog) {
  ChildSurvey survey;
  EnumChildWindows(dialog, SurveyChild, reinterpret_cast<LPARAM>(&survey));
  return survey;
}

// The foremost dialog of the process that is, or is not, a message box.
HWND FindDialogOf(DWORD processId, bool wantBox) {
  for (HWND window : DialogsOf(processId))
    if (IsMessageBox(window) == wantBox) return window;
  return nullptr;
}

bool Ended(const StartedProcess& process) {
  DWORD code = 0;
  return process.WaitForExit(&code, 0);
}

// A time-out or a hung window gives 0, which callers cannot tell from a real answer of 0.
LRESULT Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerTimeoutMs,
                           &result)) {
    return 0;
  }
  return static_cast<LRESULT>(result);
}

std::string TextOf(HWND window) {
  if (window == nullptr) return std::string();
  LRESULT length = Ask(window, WM_GETTEXTLENGTH, 0, 0);
  // Zero-filled and two longer than the reported length: the text has room for its terminator, and
  // a failed read leaves an empty string.
  std::vector<char> text(static_cast<size_t>(length) + 2, 0);
  Ask(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

}  // namespace

bool IsMessageBox(HWND dialog) {
  ChildSurvey survey = Survey(dialog);
  return survey.buttons > 0 && !survey.otherButton && !survey.edit;
}

HWND FindPage(DWORD processId) { return FindDialogOf(processId, false); }

HWND WaitForPage(const StartedProcess& process, DWORD timeoutMs, HWND previous) {
  DWORD start = GetTickCount();
  for (;;) {
    HWND page = FindPage(process.Id());
    if (page != nullptr && page != previous) return page;
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it is
    // 32 ms. The check follows the search, so a time-out of 0 still looks once.
    if (GetTickCount() - start > timeoutMs || Ended(process)) return nullptr;
    Sleep(kPollMs);
  }
}

// A missing control reads as empty text, so waiting for an empty string also accepts a page
// without that control.
HWND WaitForPageWithText(const StartedProcess& process, int id, const std::string& text,
                         DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    HWND page = FindPage(process.Id());
    if (page != nullptr && ControlText(page, id) == text) return page;
    if (GetTickCount() - start > timeoutMs || Ended(process)) return nullptr;
    Sleep(kPollMs);
  }
}

bool WaitForBox(const StartedProcess& process, SeenBox* seen, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    HWND box = FindDialogOf(process.Id(), true);
    if (box != nullptr) {
      // The result is filled only on success; on time-out it keeps its old contents.
      seen->window = box;
      seen->caption = WindowCaption(box);
      seen->text = ControlText(box, 0xFFFF);
      return true;
    }
    if (GetTickCount() - start > timeoutMs || Ended(process)) return false;
    Sleep(kPollMs);
  }
}

std::vector<int> BoxButtons(HWND box) {
  ChildSurvey survey = Survey(box);
  // Pairs sort by left edge, then by id: (300, 7) and (200, 6) give the ids 6, 7.
  std::sort(survey.buttonPlaces.begin(), survey.buttonPlaces.end());
  std::vector<int> ids;
  for (const auto& place : survey.buttonPlaces) ids.push_back(place.second);
  return ids;
}

// Posts to the box the command its button would send. True means only that it was queued;
// WaitForBoxClosed tells when the box has gone.
bool AnswerBox(HWND box, int answer) {
  HWND button = GetDlgItem(box, answer);
  if (button == nullptr || !IsWindowVisible(button)) return false;
  return PostMessageA(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED),
                      reinterpret_cast<LPARAM>(button)) != 0;
}

bool WaitForBoxClosed(HWND box, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  while (IsWindow(box) && IsWindowVisible(box)) {
    if (GetTickCount() - start > timeoutMs) return false;
    Sleep(kPollMs);
  }
  return true;
}

std::string WindowCaption(HWND window) { return TextOf(window); }

std::string ControlText(HWND dialog, int id) { return TextOf(GetDlgItem(dialog, id)); }

bool ControlExists(HWND dialog, int id) { return GetDlgItem(dialog, id) != nullptr; }

bool ControlEnabled(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  return control != nullptr && IsWindowEnabled(control);
}

bool ControlVisible(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  return control != nullptr && IsWindowVisible(control);
}

namespace {

BOOL CALLBACK FindDefaultButton(HWND child, LPARAM param) {
  LONG style = GetWindowLongA(child, GWL_STYLE);
  // Button types are numbers, not flags: BS_AUTOCHECKBOX (3) contains the bit of BS_DEFPUSHBUTTON
  // (1), so the type is masked out and compared whole.
  if (ClassOf(child) == "Button" && (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
    *reinterpret_cast<int*>(param) = GetDlgCtrlID(child);
    return FALSE;
  }
  return TRUE;
}

}  // namespace

int DefaultButton(HWND dialog) {
  // The button drawn as the default; a message box marks it so without
  // telling its dialog (DM_GETDEFID answers IDOK there).
  int id = 0;
  EnumChildWindows(dialog, FindDefaultButton, reinterpret_cast<LPARAM>(&id));
  if (id != 0) return id;
  LRESULT answer = Ask(dialog, DM_GETDEFID, 0, 0);
  // The high word tells whether the dialog has a default id at all; a time-out gives 0 and so
  // means none.
  return HIWORD(answer) == DC_HASDEFID ? LOWORD(answer) : 0;
}

bool ClickButton(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  // A user cannot reach a button of a page that a box has disabled either.
  if (button == nullptr || !IsWindowVisible(button) || !IsWindowEnabled(button) ||
      !IsWindowEnabled(dialog)) {
    return false;
  }
  return PostMessageA(button, BM_CLICK, 0, 0) != 0;
}

bool PostCloseCommand(HWND window) { return PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0) != 0; }

bool TypeText(HWND dialog, int id, const std::string& text) {
  HWND field = GetDlgItem(dialog, id);
  if (field == nullptr || !IsWindowEnabled(field) ||
      (GetWindowLongA(field, GWL_STYLE) & ES_READONLY) != 0) {
    return false;
  }
  DWORD_PTR result = 0;
  // Sent, not posted: the field must read the string while it is still alive, and the answer 0
  // reports a refused text.
  if (!SendMessageTimeoutA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                           SMTO_ABORTIFHUNG, kAnswerTimeoutMs, &result) ||
      !result) {
    return false;
  }
  // WM_SETTEXT clears the field's modified flag; typing sets it.
  Ask(field, EM_SETMODIFY, TRUE, 0);
  return true;
}

bool IsChecked(HWND dialog, int id) {
  HWND box = GetDlgItem(dialog, id);
  return box != nullptr && Ask(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// A click toggles, so a box already in the wanted state must not get one. As the click is posted,
// the state is polled until it changes.
bool SetChecked(HWND dialog, int id, bool checked) {
  if (IsChecked(dialog, id) == checked) return true;
  if (!ClickButton(dialog, id)) return false;
  DWORD start = GetTickCount();
  while (IsChecked(dialog, id) != checked) {
    if (GetTickCount() - start > kAnswerTimeoutMs) return false;
    Sleep(kPollMs);
  }
  return true;
}

bool WaitForControlText(HWND dialog, int id, const std::string& text, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  while (ControlText(dialog, id) != text) {
    if (GetTickCount() - start > timeoutMs || !IsWindow(dialog)) return false;
    Sleep(kPollMs);
  }
  return true;
}

namespace {

struct Description {
  DWORD processId;
  std::string text;
};

BOOL CALLBACK DescribeChild(HWND child, LPARAM param) {
  auto* description = reinterpret_cast<Description*>(param);
  description->text += "    " + std::to_string(GetDlgCtrlID(child)) + " " + ClassOf(child) +
                       (IsWindowVisible(child) ? "" : " hidden") +
                       (IsWindowEnabled(child) ? "" : " disabled") + " \"" + TextOf(child) + "\"\n";
  return TRUE;
}

BOOL CALLBACK DescribeWindow(HWND window, LPARAM param) {
  auto* description = reinterpret_cast<Description*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != description->processId) return TRUE;
  RECT rect = {};
  GetWindowRect(window, &rect);
  description->text += ClassOf(window) + (IsWindowVisible(window) ? "" : " hidden") + " at " +
                       std::to_string(rect.left) + "," + std::to_string(rect.top) + " \"" +
                       TextOf(window) + "\"\n";
  if (ClassOf(window) == "#32770") EnumChildWindows(window, DescribeChild, param);
  return TRUE;
}

}  // namespace

std::string DescribeWindows(DWORD processId) {
  Description description = {processId, ""};
  EnumWindows(DescribeWindow, reinterpret_cast<LPARAM>(&description));
  return description.text.empty() ? "no windows\n" : description.text;
}

std::unique_ptr<StartedProcess> StartInstallation(const std::string& setupPath, DWORD timeoutMs) {
  for (DWORD id : FindProcesses("CGinst27.exe")) {
    StartedProcess leftover(id);  // ended as it goes out of scope
  }
  {
    StartedProcess bootstrap("\"" + setupPath + "\"");
    DWORD exitCode = 1;
    if (!bootstrap.Started() || !bootstrap.WaitForExit(&exitCode, timeoutMs) || exitCode != 0) {
      return nullptr;
    }
  }
  // The copy's command line is its quoted path, a blank and "-I" with the
  // setup file's path.
  const std::string wanted = "-I" + setupPath;
  // This wait starts afresh after the bootstrap's, so the call can last about twice timeoutMs.
  DWORD start = GetTickCount();
  for (;;) {
    for (DWORD id : FindProcesses("CGinst27.exe")) {
      std::string line = ProcessCommandLine(id);
      // Only the end is compared, so the copy's own path does not matter. The length check comes
      // first because the subtraction would wrap for a shorter line.
      if (line.size() >= wanted.size() &&
          line.compare(line.size() - wanted.size(), wanted.size(), wanted) == 0) {
        auto copy = std::make_unique<StartedProcess>(id);
        // The copy may end between listing and opening; the search then goes on.
        if (copy->Started()) return copy;
      }
    }
    if (GetTickCount() - start > timeoutMs) return nullptr;
    Sleep(kPollMs);
  }
}

}  // namespace cg::test
