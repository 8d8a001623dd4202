// The Run page (tab 7): the author's own setup program, run while
// installing, and the program run when installation ends.
#pragma once

#include "builder/ui/frame/page.h"

namespace cg {
namespace ui {

class RunPage : public SettingsPage {
 public:
  explicit RunPage(PageHost& host);

  void Load(const ProjectSection& section) override;
  void Save(const ProjectSection& section) override;

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, HWND control) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) override;

 private:
  // Each heading check box enables its group.
  void ApplySwitches();
};

}  // namespace ui
}  // namespace cg
