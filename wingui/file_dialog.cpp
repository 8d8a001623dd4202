/*
 * Runs the system's file, folder and menu pickers as blocking calls that return the user's choice.
 * FileDialog gathers its settings first, and DoModal builds a fresh OPENFILENAMEA from them on
 * each run. path_ is both the starting name and the result, so a repeated run starts from the last
 * choice.
 */
#include "wingui/file_dialog.h"

#include <commdlg.h>
#include <shlobj.h>

#include <cstring>

#include "wingui/application.h"

namespace cg {
namespace wingui {

FileDialog::FileDialog(bool open, const char* defaultExtension, const std::string& fileName,
                       DWORD flags, const char* filter, HWND owner)
    : open_(open),
      extension_(defaultExtension ? defaultExtension : ""),
      path_(fileName),
      filter_(filter),
      flags_(flags),
      owner_(owner) {
  // The system wants each piece ended with a zero byte and a second one at
  // the end; '|' never occurs inside a description or a pattern.
  for (char& c : filter_)
    if (c == '|') c = '\0';
  // With the string's own terminator this makes the double zero: "Text|*.txt|" becomes Text, 0,
  // *.txt, 0, 0.
  filter_.push_back('\0');
}

INT_PTR FileDialog::DoModal() {
  size_t size = resultSize_ < MAX_PATH ? MAX_PATH : resultSize_;
  // The two extra zeros lie beyond the size given to the system, so the name list read below still
  // ends inside the buffer.
  std::vector<char> file(size + 2, '\0');
  lstrcpynA(file.data(), path_.c_str(), int(size));
  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner_;
  ofn.hInstance = Application::Instance();
  ofn.lpstrFilter = filter_.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = DWORD(size);
  ofn.lpstrInitialDir = folder_.empty() ? nullptr : folder_.c_str();
  ofn.lpstrTitle = title_.empty() ? nullptr : title_.c_str();
  // The Explorer style separates multiple names with zero bytes, which the parsing below relies
  // on.
  ofn.Flags = flags_ | OFN_EXPLORER;
  ofn.lpstrDefExt = extension_.empty() ? nullptr : extension_.c_str();
  if (templateId_) {
    ofn.Flags |= OFN_ENABLETEMPLATE | OFN_ENABLEHOOK;
    ofn.lpTemplateName = MAKEINTRESOURCEA(templateId_);
    ofn.lpfnHook = hook_;
    ofn.lCustData = hookData_;
  }
  BOOL chosen = open_ ? GetOpenFileNameA(&ofn) : GetSaveFileNameA(&ofn);
  // Cancelling and failing look the same to the caller; path_ and names_ keep their earlier
  // values.
  if (!chosen) return IDCANCEL;
  // A multiple selection of several files: the folder, then each name, each
  // ended by a zero byte, and a second zero at the end.
  path_ = file.data();
  names_.clear();
  if (flags_ & OFN_ALLOWMULTISELECT) {
    // For "C:\pics", 0, "a.bmp", 0, "b.bmp", 0, 0 the walk starts at a.bmp and collects two names.
    // After a single choice it starts on a zero and collects none.
    const char* next = file.data() + path_.size() + 1;
    while (next < file.data() + file.size() && *next) {
      names_.push_back(next);
      next += std::strlen(next) + 1;
    }
  }
  return IDOK;
}

bool BrowseForFolder(HWND owner, const std::string& prompt, std::string* folder) {
  char display[MAX_PATH] = "";
  BROWSEINFOA info = {};
  info.hwndOwner = owner;
  info.pszDisplayName = display;
  info.lpszTitle = prompt.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS;
  LPITEMIDLIST chosen = SHBrowseForFolderA(&info);
  if (!chosen) return false;
  char path[MAX_PATH] = "";
  bool ok = SHGetPathFromIDListA(chosen, path) != FALSE;
  // The item list belongs to the caller, so it is freed whether or not it gave a path.
  CoTaskMemFree(chosen);
  if (ok) *folder = path;
  return ok;
}

int TrackMenu(HWND owner, const std::vector<const char*>& items, POINT at) {
  HMENU menu = CreatePopupMenu();
  if (!menu) return -1;
  for (size_t i = 0; i < items.size(); ++i) {
    // Ids start at 1 because TrackPopupMenu returns 0 for no choice. Separators still use up an
    // index: in {"Open", null, "Close"}, Close has id 3 and yields 2.
    if (items[i])
      AppendMenuA(menu, MF_STRING, UINT_PTR(i + 1), items[i]);
    else
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  }
  int chosen =
      int(TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_LEFTBUTTON, at.x,
                         at.y, 0, owner, nullptr));
  DestroyMenu(menu);
  return chosen > 0 ? chosen - 1 : -1;
}

}  // namespace wingui
}  // namespace cg
