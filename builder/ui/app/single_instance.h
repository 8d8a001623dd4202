// One builder runs at a time on a desktop: a global atom named "Cargomaker"
// and a main window titled "Cargomaker" mark the running one. A second start
// brings it to the front and hands it its command line as a global atom.
#pragma once

#include <windows.h>

#include <string>

namespace cg {
namespace ui {

class SingleInstance {
 public:
  // Deletes the atom when this start made it.
  ~SingleInstance();

  // True when another builder runs: it has been restored, brought to the
  // front and, when commandLine is not blank, sent it; this start then ends.
  // Otherwise this start claims the atom unless one is left over.
  bool HandOver(const std::string& commandLine);

 private:
  ATOM atom_ = 0;
};

// The running builder's main window, or null.
HWND FindRunningBuilder();

}  // namespace ui
}  // namespace cg
