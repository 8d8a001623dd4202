// The builder's file chooser: the system's open dialog started in a given
// folder, or, when none is given, in the folder of the file chosen last in
// this run. Every chooser of the builder (the pages' file choosers, the text
// editor's save chooser, the wizard picture chooser) reads and updates that
// one remembered folder.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <string>
#include <vector>

namespace cg {
namespace ui {

struct FileChoice {
  std::string title;
  // Blank: the remembered folder (none at first: the system's default).
  std::string startFolder;
  // The proposed file name; on success the chosen path.
  std::string fileName;
  // Pairs of description and pattern, each ended with '|'; the first is
  // preselected.
  const char* filter = "모든 화일 (*.*)|*.*|";
  const char* defaultExtension = nullptr;
  // OFN_ options.
  DWORD options = 0;
  // Room for the result in characters.
  size_t resultSize = MAX_PATH;
  // After a multiple selection of several files: the names after the folder
  // that fileName then holds.
  std::vector<std::string> names;
  // The save dialog instead of the open dialog (the text editor's).
  bool save = false;
  // A template of the program's that extends the dialog, and the hook that
  // serves its controls (the wizard picture chooser's preview); lCustData of
  // the OPENFILENAMEA the hook receives is hookData.
  int templateId = 0;
  LPOFNHOOKPROC hook = nullptr;
  LPARAM hookData = 0;
};

// Shows the open (or save) dialog; false when the author cancelled.
bool ChooseFile(HWND owner, FileChoice* choice);

// The folder of the file chosen last, empty when none was chosen yet.
const std::string& RememberedFolder();
// path's folder becomes the remembered folder, or path itself when it names a
// folder (as after a multiple selection).
void RememberFolderOf(const std::string& path);

}  // namespace ui
}  // namespace cg
