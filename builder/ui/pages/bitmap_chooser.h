// The wizard picture chooser: the system's open dialog extended by a
// preview of the selected bitmap, drawn by the runtime's own picture routine
// (so the author sees it as the wizard pages will), with its size and depth.
#pragma once

#include <windows.h>

#include <string>

namespace cg {
namespace ui {

// Opens the chooser over owner, starting from the bitmap field's text
// (trimmed: its folder and file name). On OK *path is the chosen file and
// its folder the remembered folder of the builder's choosers.
bool ChooseWizardBitmap(HWND owner, const std::string& fieldText, std::string* path);

}  // namespace ui
}  // namespace cg
