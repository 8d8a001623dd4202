// The builder's main window (dialog 1000): the project controls, the tab
// control with the nine pages, the window's place on the screen, the change
// flags, the save point, the command line's folder and a second start's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "builder/ui/build/build_window.h"
#include "builder/ui/frame/page.h"
#include "builder/ui/rules/window_place.h"
#include "settings/project_store.h"
#include "wingui/dialog.h"

namespace cg {
namespace ui {

class MainWindow : public wingui::Dialog, public PageHost, public ProjectPages, public BuildWindow {
 public:
  // commandLine: the text after the program's name. images stay the
  // program's; build runs the build button's command.
  MainWindow(const std::string& commandLine, const ImageLists& images, BuildCommand& build);
  ~MainWindow() override;

  // PageHost.
  HWND OwnerWindow() const override { return Handle(); }
  std::string ReadPageField(int page, int control) const override;
  void WritePageField(int page, int control, const std::string& text) override;
  void ShowPageField(int page, int control) override;
  void CentreOnMainWindow(HWND dialog) const override;
  const ImageLists& Images() const override { return images_; }
  bool InstallFolderEdited() const override { return installFolderEdited_; }
  void SetInstallFolderEdited(bool on) override { installFolderEdited_ = on; }

  // ProjectPages: the load and save messages to every page in tab order.
  void LoadProject(const char* storePath, const char* projectId) override;
  void SaveProject(const char* storePath, const char* projectId) override;

  // BuildWindow.
  PageHost& Pages() override { return *this; }
  ProjectStore& Store() override { return store_; }
  void SavePoint() override;
  bool FieldModified(int page, int control) const override;
  void SetFieldModified(int page, int control, bool on) override;
  void ShowListEntry(int page, int list, int entry) override;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, HWND control) override;
  bool OnNotify(int id, NMHDR* header, LRESULT* result) override;
  // Enter and Escape do nothing in the main window.
  void OnOK() override {}
  void OnCancel() override {}
  void OnClose() override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) override;

 private:
  HWND PageHandle(int page) const;
  HWND FieldHandle(int page, int control) const;
  void CreatePages();
  void ShowTab(int page);
  void SelectFirstTab();
  void FillProjectList();
  void MarkChanges();
  void PlaceOnScreen();
  void RememberRectangle();
  void KeepOnScreen();
  void OnProjectChosen();
  void NewProject();
  void RenameProject();
  void DeleteProject();
  void MakeFolderProject(const std::string& text);

  std::string commandLine_;
  ImageLists images_;
  BuildCommand& build_;
  ProjectStore store_;
  std::vector<std::unique_ptr<SettingsPage>> pages_;
  int currentTab_ = 0;
  ScreenRect rectangle_;
  long screenWidth_ = 0, screenHeight_ = 0;
  bool installFolderEdited_ = false;
  // While a build runs, the window stays: its pages are the build's fields.
  bool building_ = false;
  HICON icon_ = nullptr;
};

}  // namespace ui
}  // namespace cg
