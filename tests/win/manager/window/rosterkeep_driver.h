// Drives a running Rosterkeep.exe from another process through window
// messages: its controls by number, the file dialogs and message boxes it
// opens.
#pragma once

#include <stdio.h>
#include <windows.h>

#include <string>
#include <vector>

namespace cg {
namespace testing {

class RosterkeepDriver {
 public:
  RosterkeepDriver() = default;
  ~RosterkeepDriver();
  // Starts the program and waits for its window; false when it did not come.
  bool Start();
  // Closes the window with its close box; the process's exit code, or -2.
  int Close();

  HWND Window() const { return window_; }
  HWND Control(int id) const { return GetDlgItem(window_, id); }
  std::string Text(int id) const;
  bool Enabled(int id) const { return IsWindowEnabled(Control(id)) != FALSE; }
  std::vector<std::string> Items(int listId) const;
  std::vector<int> Selected(int listId) const;
  // Selects exactly these items and sends the list's selection notification.
  void Select(int listId, const std::vector<int>& items) const;
  void DoubleClick(int listId) const;
  // Posts a button's click; the program may then open a dialog.
  void Click(int id) const;
  // Sends a button's click and returns once the program has acted on it:
  // for commands that open no dialog.
  void ClickAndFinish(int id) const;

  // A dialog of the program with this title (other than its main window and
  // besides), waited for up to timeout milliseconds.
  HWND WaitForDialog(const std::string& title, DWORD timeout = 10000, HWND besides = nullptr) const;
  bool WaitUntilGone(HWND dialog, DWORD timeout = 10000) const;
  // Types the path into a file dialog and confirms it.
  void ChooseFile(HWND fileDialog, const std::string& path) const;
  // The texts of a message box.
  static std::string DialogTexts(HWND dialog);
  static std::string WindowText(HWND window);
  static void Answer(HWND dialog, int button);

 private:
  PROCESS_INFORMATION process_ = {};
  HWND window_ = nullptr;
};

// The program's main window caption; also the caption of its message boxes.
extern const char kManagerTitle[];
// Opens (or, with create, makes) a store in a pane through its file dialog.
bool OpenStoreInPane(const RosterkeepDriver& driver, int pane, const std::string& path,
                     bool create = false);

}  // namespace testing
}  // namespace cg
