// The background preview (window class CGPBW): the setup's full-screen
// background window as the package will show it, painted by the runtime's
// own routine with the Window page's current look, saved or not.
#pragma once

#include <windows.h>

#include <string>

#include "runtime/background/background_look.h"

namespace cg {
namespace ui {

constexpr char kPreviewClass[] = "CGPBW";

// Where a preview takes its look at every paint.
class LookSource {
 public:
  virtual void CurrentLook(BackgroundLook* look) const = 0;

 protected:
  ~LookSource() = default;
};

bool RegisterPreviewClass();
void UnregisterPreviewClass();

// A preview owned by owner, covering the screen above every other window;
// it lives until Escape or its close box. Null when it cannot be made.
HWND OpenBackgroundPreview(HWND owner, const std::string& caption, const LookSource& source);

// The installation's caption as the setup shows it: "%s 설치" for a Korean
// package, "Installation of %s" otherwise, the title trimmed of spaces, tabs
// and backslashes; at most 259 characters.
std::string InstallationCaption(const std::string& titleField, bool korean);

}  // namespace ui
}  // namespace cg
