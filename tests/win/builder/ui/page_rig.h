// One of the builder's setting pages on a window of its own, with its own
// interface thread, driven from the test's thread through window messages as
// an author drives it: the wizard driver's helpers find the item dialogs and
// message boxes it opens, read and set their controls and press buttons. The
// rig stands in for the main window: it names the General page's source
// folder, owns the image lists and centres the pop-ups.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "builder/ui/frame/page.h"
#include "tests/support/win32/wizard_driver.h"

namespace cg::test {

class PageRig : public ui::PageHost {
 public:
  using PageMaker = std::function<std::unique_ptr<ui::SettingsPage>(ui::PageHost&)>;
  explicit PageRig(PageMaker make);
  ~PageRig();
  bool Ready() const { return page_ != nullptr; }
  HWND Page() const { return page_; }
  HWND Window() const { return window_; }

  // The General page's source folder as the item dialogs read it.
  void SetSourceFolder(const std::string& folder);
  // Any field of the General page as the page reads it (the source folder,
  // the title, the language).
  void SetGeneralField(int control, const std::string& text);
  // The load and save messages, as the main window sends them.
  void Load(const std::string& store, const std::string& projectId);
  void Save(const std::string& store, const std::string& projectId);

  // A dialog of this process with the caption (not a message box), or null.
  HWND WaitForDialog(const std::string& caption, DWORD timeoutMs = kPageWaitMs) const;
  // A message box of this process.
  bool WaitForBox(SeenBox* seen, DWORD timeoutMs = kPageWaitMs) const;
  // The pop-up menu this process shows, or null.
  HWND WaitForMenu(DWORD timeoutMs = kPageWaitMs) const;
  bool NoBoxWithin(DWORD timeoutMs) const;
  // Waits until the dialog has ended (it is gone from the screen).
  bool WaitForClosed(HWND dialog, DWORD timeoutMs = kPageWaitMs) const;
  // The control with the keyboard focus on the interface thread (an
  // editable list's own number when its field has it), and its selection.
  int FocusedControl() const;
  bool WaitForFocus(int control, DWORD timeoutMs = 5000) const;
  // The selection of an edit field (or an editable list's field).
  std::pair<int, int> Selection(HWND dialog, int control) const;
  // Waits until the interface thread has handled everything posted so far,
  // and what that posted in turn.
  void Settle() const;

  // PageHost, answered on the interface thread.
  HWND OwnerWindow() const override { return window_; }
  std::string ReadPageField(int page, int control) const override;
  void WritePageField(int, int, const std::string&) override {}
  void ShowPageField(int, int) override {}
  void CentreOnMainWindow(HWND dialog) const override;
  const ui::ImageLists& Images() const override { return images_; }
  bool InstallFolderEdited() const override { return false; }
  void SetInstallFolderEdited(bool) override {}

 private:
  static DWORD WINAPI Thread(void* rig);
  void Run();

  PageMaker make_;
  std::unique_ptr<ui::SettingsPage> pageObject_;
  HANDLE thread_ = nullptr;
  HANDLE ready_ = nullptr;
  HANDLE settled_ = nullptr;
  DWORD threadId_ = 0;
  HWND window_ = nullptr;
  HWND page_ = nullptr;
  mutable std::mutex fieldsLock_;
  std::map<int, std::string> generalFields_;
  ui::ImageLists images_;
};

// The list view's rows and states, read from the test's thread.
int RowCount(HWND list);
std::string RowText(HWND list, int row, int column);
int RowImage(HWND list, int row);
bool RowSelected(HWND list, int row);
// Selects exactly these rows.
void SelectRows(HWND list, const std::vector<int>& rows);
// The first and last rows the list shows.
int TopRow(HWND list);
int LastVisibleRow(HWND list);

// Sets an editable list's field or an edit field as typing would, telling
// the dialog of the change.
bool TypeInto(HWND dialog, int id, const std::string& text);
// Chooses an entry of a drop-down list as a user does: the list tells the
// dialog of the new choice.
bool ChooseEntry(HWND dialog, int id, int index);
// Ctrl+Enter typed on the keyboard while the dialog is in front.
void PressCtrlEnter(HWND dialog);

// The entries of an open pop-up menu in their order, an empty text for a
// separator.
std::vector<std::string> MenuEntries(HWND menu);
// Chooses entry index (counting separators) of an open pop-up menu with the
// arrow keys and Enter.
void ChooseMenuEntry(HWND menu, int index);

}  // namespace cg::test
