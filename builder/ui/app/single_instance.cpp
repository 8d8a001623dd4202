#include "builder/ui/app/single_instance.h"

#include "builder/ui/resource_ids.h"
#include "builder/ui/window_messages.h"
#include "platform/path_rules.h"

namespace cg {
namespace ui {

namespace {

constexpr char kInstanceName[] = "Cargomaker";

// The main window is a dialog titled "Cargomaker" that holds the page tabs;
// a message box with that caption is none.
BOOL CALLBACK FindMainWindow(HWND window, LPARAM lParam) {
  char title[16] = "";
  char name[16] = "";
  GetWindowTextA(window, title, sizeof title);
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpA(title, kInstanceName) != 0 || lstrcmpA(name, "#32770") != 0 ||
      !GetDlgItem(window, IDC_PAGE_TABS))
    return TRUE;
  *reinterpret_cast<HWND*>(lParam) = window;
  return FALSE;
}

}  // namespace

HWND FindRunningBuilder() {
  HWND found = nullptr;
  EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

SingleInstance::~SingleInstance() {
  if (atom_) GlobalDeleteAtom(atom_);
}

bool SingleInstance::HandOver(const std::string& commandLine) {
  if (!GlobalFindAtomA(kInstanceName)) {
    atom_ = GlobalAddAtomA(kInstanceName);
    return false;
  }
  HWND running = FindRunningBuilder();
  if (!running) return false;
  if (IsIconic(running) || IsZoomed(running)) ShowWindow(running, SW_RESTORE);
  SetForegroundWindow(running);
  if (IsBlank(commandLine.c_str())) return true;
  // A command line longer than an atom's name can be only brings the
  // builder to the front.
  if (ATOM handed = GlobalAddAtomA(commandLine.c_str()))
    SendMessageA(running, WM_USER, kSecondStartCode, handed);
  return true;
}

}  // namespace ui
}  // namespace cg
