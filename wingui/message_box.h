// Message boxes of the programs: the texts are code page 949, the caption
// says which activity speaks.
#pragma once

#include <windows.h>

#include <string>

namespace cg {
namespace wingui {

// A box owned by the main window, captioned with the program's title.
int MessageBoxText(const std::string& text, UINT type);
// A box with its own owner and caption.
int MessageBoxText(HWND owner, const std::string& text, const std::string& caption, UINT type);

}  // namespace wingui
}  // namespace cg
