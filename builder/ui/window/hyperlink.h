// The about box's link (window class "CGHL"): one line of text, underlined,
// in the button-text colour or pure blue while the mouse is over it; a left
// click opens its target with the shell's default action.
#pragma once

#include <windows.h>

#include <string>

namespace cg {
namespace ui {

constexpr char kHyperlinkClass[] = "CGHL";

// Registers the class (its cursor is the pointing hand); false on failure.
bool RegisterHyperlinkClass();
void UnregisterHyperlinkClass();
// The address or file the link opens.
void SetHyperlinkTarget(HWND link, const std::string& target);

}  // namespace ui
}  // namespace cg
