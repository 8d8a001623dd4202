// The system's open and save dialogs, the folder browser, and pop-up menus.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <string>
#include <vector>

namespace cg {
namespace wingui {

// The filter is written as pairs of description and pattern, each ended
// with '|'; the first pair is preselected.
class FileDialog {
 public:
  FileDialog(bool open, const char* defaultExtension, const std::string& fileName, DWORD flags,
             const char* filter, HWND owner);
  void SetTitle(const char* title) { title_ = title ? title : ""; }
  // Blank: the system's own choice.
  void SetInitialFolder(const std::string& folder) { folder_ = folder; }
  // Room for the result in characters (a multiple selection needs more).
  void SetResultSize(size_t characters) { resultSize_ = characters; }
  // A template of the program's that extends the Explorer-style dialog, and
  // the hook that serves its controls (the hook's lParam at WM_INITDIALOG
  // points to the OPENFILENAMEA, whose lCustData is data).
  void SetTemplate(int templateId, LPOFNHOOKPROC hook, LPARAM data) {
    templateId_ = templateId;
    hook_ = hook;
    hookData_ = data;
  }
  INT_PTR DoModal();
  // The chosen path; after a multiple selection of several files, the folder.
  std::string GetPathName() const { return path_; }
  // The file names that follow the folder after a multiple selection of
  // several files; empty for a single choice.
  const std::vector<std::string>& SelectedNames() const { return names_; }

 private:
  bool open_;
  std::string extension_, path_, filter_, title_, folder_;
  std::vector<std::string> names_;
  DWORD flags_;
  HWND owner_;
  size_t resultSize_ = MAX_PATH;
  int templateId_ = 0;
  LPOFNHOOKPROC hook_ = nullptr;
  LPARAM hookData_ = 0;
};

// The system's folder browser, limited to file-system folders, with prompt
// as its title text; false when cancelled.
bool BrowseForFolder(HWND owner, const std::string& prompt, std::string* folder);

// A pop-up menu of items (a null text is a separator) at a screen point;
// the chosen item's index, or -1 when none was chosen.
int TrackMenu(HWND owner, const std::vector<const char*>& items, POINT at);

}  // namespace wingui
}  // namespace cg
