// What the uninstaller tests share: uninstall information files made from records built here, and a
// driver for the uninstaller's boxes and dialogs shown by this process.
#pragma once

#include <stdio.h>
#include <windows.h>

#include <functional>
#include <string>
#include <thread>

#include "runtime/rules/uninstall_records.h"
#include "runtime/uninstall/uninstall_record.h"
#include "tests/support/win32/remove_tree.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/win32/seen_box.h"
#include "tests/support/win32/text_files.h"
#include "tests/support/win32/wizard_driver.h"  // ControlText

namespace cg::test {

// A file or folder is there.
bool PathExists(const std::string& path);

// An uninstall record built as an installation builds it, written as an
// uninstall information file into a folder.
class RecordBuilder {
 public:
  explicit RecordBuilder(const std::string& tempFolder);
  ~RecordBuilder();
  void Add(UninstallList list, const std::string& entry);
  void AddSource(const std::string& path, bool replacedExisting = false);
  void SetType(int uninstallType);
  void SetTool(const std::string& path, const std::string& arguments);
  void SetStamp(const std::string& stamp);
  // The information file's path, "" on failure.
  std::string WriteInto(const std::string& folder, const std::string& title, bool english,
                        const std::string& bitmap = "");
  UninstallRecord* Record() { return &record_; }

 private:
  UninstallRecord record_;
};

// A top-level dialog of this process that is visible and has control id;
// null after the time-out.
HWND WaitForDialogWith(int id, DWORD timeoutMs = 20000);
// A message box of this process (a dialog with the static text 0xFFFF).
bool WaitForBox(SeenBox* box, DWORD timeoutMs = 20000);
// Waits until the control's text is text; true when it came.
bool WaitForText(HWND dialog, int id, const std::string& text, DWORD timeoutMs = 30000);
// Presses a button of a dialog or message box (IDYES, IDNO, IDOK or an id).
void Press(HWND dialog, int id);
// No dialog of this process is up.
bool NoDialogShown();

// Runs body on a thread of its own, as the runtime's main thread, while the
// test drives its windows. On destruction it is waited for; when a failed
// check left a box or dialog up, those are answered (No, OK, abort) so that
// the thread can end.
class UiThread {
 public:
  explicit UiThread(std::function<void()> body);
  ~UiThread();

 private:
  std::thread thread_;
  HANDLE done_;
};

}  // namespace cg::test
