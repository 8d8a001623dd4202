// What the builder loads from its own resources at start-up and keeps for
// the whole run: the runtime image and the default wizard picture that every
// build writes, and the image lists of the main window's tabs and lists.
#pragma once

#include <stdint.h>

#include "builder/ui/frame/page.h"

namespace cg {
namespace ui {

// Locked resource bytes; they live as long as the program.
struct ResourceBytes {
  const uint8_t* bytes = nullptr;
  uint32_t size = 0;
};

enum class StartFault {
  kNone,
  kRuntimeMissing,
  kRuntimeUnloadable,
  kWizardBitmapMissing,
  kWizardBitmapUnloadable,
  kTabImagesUnloadable,
};

// The runtime image (type "MODULE", 1188; exactly the module size) and the
// default wizard picture (type "CGBITMAP", 1187).
StartFault LoadBuildImages(ResourceBytes* runtime, ResourceBytes* wizardBitmap);
// The shell's small icons, the tab strip and the two item kinds' lists.
StartFault MakeImageLists(ImageLists* lists);
// Destroys the lists the program made (not the shell's).
void DestroyImageLists(ImageLists* lists);

// The message box text of a start-up fault.
const char* StartFaultText(StartFault fault);

}  // namespace ui
}  // namespace cg
