// The build button's command in the window: the save point, validation on
// the window's thread, the progress dialog, and the test run when chosen.
#pragma once

#include <stdint.h>

#include <vector>

#include "builder/ui/build/build_window.h"

namespace cg {
namespace ui {

class WindowBuildCommand : public BuildCommand {
 public:
  // The runtime image and the default wizard picture of the builder's
  // resources; both stay valid for the whole run.
  WindowBuildCommand(const uint8_t* runtime, uint32_t runtimeSize,
                     std::vector<uint8_t> wizardBitmap);
  void Run(BuildWindow& window) override;

 private:
  const uint8_t* runtime_;
  uint32_t runtimeSize_;
  std::vector<uint8_t> wizardBitmap_;
};

}  // namespace ui
}  // namespace cg
