// Drives a running CargoMkr.exe from another process, as an author would:
// its main window, pages and dialogs found on the screen, controls read and
// set by number, buttons pressed, boxes answered; the store read back from
// its file. Built on the wizard driver's window helpers.
#pragma once

#include <stdio.h>
#include <windows.h>

#include <stdint.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/win32/package_maker.h"
#include "tests/support/win32/process_driver.h"
#include "tests/support/win32/wizard_driver.h"

namespace cg::test {

// A folder of the test's own in the prefix with a copy of CargoMkr.exe; the
// builder keeps its store beside itself. Made empty, removed at the end.
class BuilderFolder {
 public:
  explicit BuilderFolder(const std::string& name);
  ~BuilderFolder();
  const std::string& Path() const { return path_; }
  std::string Program() const { return path_ + "\\CargoMkr.exe"; }
  std::string Store() const { return path_ + "\\CargoMkr.prj"; }
  bool Ready() const { return ready_; }

 private:
  std::string path_;
  bool ready_ = false;
};

// CargoMkr.exe as the build made it.
std::string BuiltProgram();

class Builder {
 public:
  // Starts the folder's program with arguments after its quoted path and
  // waits for the main window.
  explicit Builder(const BuilderFolder& folder, const std::string& arguments = "");
  // The same for a CargoMkr.exe anywhere, as a shortcut to it starts it.
  explicit Builder(const std::string& program, const std::string& arguments = "");
  ~Builder();
  bool Started() const { return window_ != nullptr; }
  HWND Window() const { return window_; }
  const StartedProcess& Process() const { return *process_; }

  // The page dialogs in tab order, and the one now shown.
  HWND Page(int index) const;
  int ShownPage() const;
  // Moves the tabs' focus to page index, as the arrow keys do, and waits
  // until the page shows; false when it does not come.
  bool ShowPage(int index) const;
  std::vector<std::string> Projects() const;
  std::string SelectedProject() const;
  // Chooses an entry of the project list as a user confirms it.
  bool ChooseProject(const std::string& name) const;
  // Makes exactly these rows of one of the builder's list views selected,
  // the first of them focused, as clicks with Ctrl held would.
  bool SelectListRows(HWND list, const std::vector<int>& rows) const;
  // The number of the control that has the keyboard focus (an editable
  // list's own number when its field has it), 0 when none.
  int FocusedControl() const;
  // Waits until control has the focus; false on time-out.
  bool WaitForFocus(int control, DWORD timeoutMs = 5000) const;
  // A dialog of the program with this caption (not a message box).
  HWND WaitForDialog(const std::string& caption, DWORD timeoutMs = kPageWaitMs) const;
  // A dialog of the program that holds control (the progress and completion
  // dialogs share their caption).
  HWND WaitForDialogWith(int control, DWORD timeoutMs = kPageWaitMs) const;
  bool WaitForBox(SeenBox* seen, DWORD timeoutMs = kPageWaitMs) const;
  // No message box is open after waiting this long.
  bool NoBoxWithin(DWORD timeoutMs) const;
  // Closes the main window with its close box; the exit code, or -2.
  int Close();

 private:
  std::unique_ptr<StartedProcess> process_;
  HWND window_ = nullptr;
};

// Types text into a field key by key (into the field of an editable list),
// as the keyboard does at the caret.
void TypeKeys(HWND field, const std::string& text);
// Chooses entry index of a list of a dialog as a user does; the dialog may
// finish the choice a moment later.
void ChooseListEntry(HWND dialog, int list, int index);
// The selection of an editable list's field: first and past-the-last.
std::pair<int, int> EditSelection(HWND list);

// The progress dialog's percentage bar: done and total of its last setting.
struct BarState {
  bool found = false;
  uint32_t done = 0, total = 0;
};
BarState ReadProgressBar(HWND progressDialog);

// Files are tested, read and written with FileExists, ReadFileBytes and
// WriteFileBytes of tests/support/win32/package_maker.h.

// A store's section as its lines "key=value", in file order.
std::vector<std::string> SectionLines(const std::string& store, const std::string& section);
std::string StoreValue(const std::string& store, const std::string& section,
                       const std::string& key);

}  // namespace cg::test
