// The registry folder editor (dialog 1184): builds the registry folder form
// of the default install folder from its parts, root, subkey, value name,
// sub folder and fallback folder.
#pragma once

#include <string>

#include "builder/ui/frame/page.h"

namespace cg {
namespace ui {

class RegistryFolderDialog : public wingui::Dialog {
 public:
  // installFolder is the install folder field's text as it stands.
  RegistryFolderDialog(PageHost& host, const std::string& installFolder);
  // After OK: the text for the install folder field.
  const std::string& InstallFolder() const { return installFolder_; }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, HWND control) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) override;
  void OnOK() override;

 private:
  PageHost& host_;
  std::string installFolder_;
};

}  // namespace ui
}  // namespace cg
