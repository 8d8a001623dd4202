// The Uninstall page (tab 8): whether the package uninstalls, what becomes
// of files made after installation, the control-panel entry, the uninstall
// shortcut and the author's own uninstall program.
#pragma once

#include "builder/ui/frame/page.h"

namespace cg {
namespace ui {

class UninstallPage : public SettingsPage {
 public:
  explicit UninstallPage(PageHost& host);

  void Load(const ProjectSection& section) override;
  void Save(const ProjectSection& section) override;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, HWND control) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) override;

 private:
  // "제거" enables the page; each method's check box its own controls.
  void ApplySwitches();
  bool Checked(int id) const;
};

}  // namespace ui
}  // namespace cg
