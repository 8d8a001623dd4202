/*
 * Supplies the default field access of a page, by window text, and turns the WM_USER load and save
 * messages into calls of the virtual Load and Save.
 */
#include "builder/ui/frame/page.h"

#include "builder/ui/window_messages.h"
#include "wingui/controls.h"

namespace cg {
namespace ui {

std::string SettingsPage::ReadField(int control) const {
  // A control number the page lacks reads as empty text; WriteField ignores it likewise.
  HWND field = Item(control);
  return field ? wingui::WindowText(field) : std::string();
}

void SettingsPage::WriteField(int control, const std::string& text) {
  if (HWND field = Item(control)) SetWindowTextA(field, text.c_str());
}

bool SettingsPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) {
  if (message != WM_USER) return false;
  const ProjectSection* section = reinterpret_cast<const ProjectSection*>(lParam);
  // A null section is turned away here, so Load and Save may dereference theirs.
  if (wParam == kLoadPageCode && section) {
    Load(*section);
  } else if (wParam == kSavePageCode && section) {
    Save(*section);
  } else {
    return false;
  }
  *result = 0;
  return true;
}

}  // namespace ui
}  // namespace cg
