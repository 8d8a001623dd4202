// The page frame: how a setting page plugs into the builder's main window.
//
// A page is a module of its own in builder/ui/pages/: a child dialog
// template (280 x 171 dialog units, style DS_CONTROL | WS_CHILD, font 굴림 9)
// in a resource script beside it, and a class derived from SettingsPage. The
// page table (page_table.cpp) names each page's tab, template and factory;
// the main window knows pages only through that table and this interface.
//
// - The main window creates the nine pages hidden, in tab order, places
//   them under the tabs and only shows and hides them afterwards; a page
//   lives as long as the main window.
// - Load and Save: the load message (WM_USER, wParam kLoadPageCode) and the
//   save message (kSavePageCode) reach every page in tab order with a
//   ProjectSection; the base class turns them into Load and Save. Load reads
//   every key the page owns from the section (an empty projectId: no project
//   is active, show the defaults); Save writes all of them back, in the
//   order of the schema table (settings/schema.h).
// - The build reads and fills page fields by control number through
//   ReadField and WriteField (the defaults: the control's window text), and
//   stops at a field with PageHost::ShowPageField, which selects the tab,
//   shows the page, focuses the control and selects its text. A list page
//   gives its report list view the control number the build names, and its
//   edit button the number the build presses (builder/engine/page_controls.h);
//   the frame selects the faulty entry and sends the page that button's
//   BN_CLICKED.
// - PageHost gives a page the main window (owner of its boxes), the other
//   pages' fields as they stand (the General page's source folder, title
//   and language),
//   CentreOnMainWindow, the image lists and the change flags. ChooseFile
//   with its remembered folder is in choose_file.h; the reserved-word lists
//   and "<" menus are in word_lists.h.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "wingui/dialog.h"

namespace cg {
namespace ui {

// What the load and save messages carry.
struct ProjectSection {
  const char* storePath;
  // Empty when no project is active.
  const char* projectId;
};

// The image lists the main window makes at start-up, owned by it.
struct ImageLists {
  // The shell's small icons, by the shell's icon index (not to be destroyed).
  HIMAGELIST systemSmall = nullptr;
  // One image per tab, 18 pixels wide.
  HIMAGELIST tabs = nullptr;
  // Registry item kinds, 16 x 16, by value type code: key only, string,
  // DWORD, binary.
  HIMAGELIST registryKinds = nullptr;
  // The INI item, 16 x 16, index 0.
  HIMAGELIST iniItems = nullptr;
};

// What the main window offers its pages.
class PageHost {
 public:
  // The main window: owner of the pages' message boxes and pop-up dialogs.
  virtual HWND OwnerWindow() const = 0;
  // The text of a field of page index (0 to 8) as it stands, unsaved edits
  // included (the General page's source folder, title and language), and a
  // text put into such a field.
  virtual std::string ReadPageField(int page, int control) const = 0;
  virtual void WritePageField(int page, int control, const std::string& text) = 0;
  // Selects the tab, shows the page, gives the control the focus with its
  // whole text selected.
  virtual void ShowPageField(int page, int control) = 0;
  // Moves a dialog so that it is centred on the main window, wholly on the
  // screen. Every dialog that pops up over the main window calls it when it
  // opens.
  virtual void CentreOnMainWindow(HWND dialog) const = 0;
  virtual const ImageLists& Images() const = 0;
  // The install folder edited flag of the General page's install folder.
  virtual bool InstallFolderEdited() const = 0;
  virtual void SetInstallFolderEdited(bool on) = 0;

 protected:
  ~PageHost() = default;
};

class SettingsPage : public wingui::Dialog {
 public:
  SettingsPage(int templateId, PageHost& host) : Dialog(templateId, nullptr), host_(host) {}

  // Reads every key of the page from the section.
  virtual void Load(const ProjectSection& section) = 0;
  // Writes every key of the page into the section.
  virtual void Save(const ProjectSection& section) = 0;

  // The text of a field the build reads, and a default the build puts in.
  virtual std::string ReadField(int control) const;
  virtual void WriteField(int control, const std::string& text);

 protected:
  PageHost& Host() const { return host_; }
  // A page has no OK or Cancel: Enter and Escape belong to the main window.
  void OnOK() override {}
  void OnCancel() override {}
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) override;

 private:
  PageHost& host_;
};

}  // namespace ui
}  // namespace cg
