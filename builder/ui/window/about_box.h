// The about box (dialog 1174), opened by the system menu's "Cargomaker..."
// command: the program's picture and name and a link to its maker.
#pragma once

#include "builder/ui/frame/page.h"

namespace cg {
namespace ui {

// Shows the box modally, centred on the main window, until it is closed.
void ShowAboutBox(PageHost& host);

}  // namespace ui
}  // namespace cg
