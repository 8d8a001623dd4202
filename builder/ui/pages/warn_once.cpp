#include "builder/ui/pages/warn_once.h"

namespace cg {
namespace ui {

namespace {

// Set when the program starts, cleared when the warning has been shown.
bool gPending[] = {true, true, true, true};

}  // namespace

bool TakeOnceWarning(OnceWarning warning) {
  bool& pending = gPending[static_cast<int>(warning)];
  bool show = pending;
  pending = false;
  return show;
}

}  // namespace ui
}  // namespace cg
