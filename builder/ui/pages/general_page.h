// The General page (tab 0): title, source folder, default install folder
// with its registry folder editor, output folder and file name, language,
// volume size and two switches. Other pages and the build read its fields
// as they stand, unsaved edits included.
#pragma once

#include "builder/ui/frame/page.h"

namespace cg {
namespace ui {

class GeneralPage : public SettingsPage {
 public:
  explicit GeneralPage(PageHost& host);

  void Load(const ProjectSection& section) override;
  void Save(const ProjectSection& section) override;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, HWND control) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) override;

 private:
  void ChooseFolder(int field, const char* prompt);
  void EditRegistryFolder();
  void AfterInstallFolderChoice();
};

}  // namespace ui
}  // namespace cg
