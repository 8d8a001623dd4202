// What the wizard's pages remember between one another during an install
// run: the license agreement, the way back from the folder page, the browse
// suffix of the default folder, the bytes written so far and the choices of
// the finish page.
#pragma once

#include <stdint.h>

#include "platform/text_rules.h"
#include "settings/record_limits.h"

namespace cg {

struct WizardState {
  int licenseAgreed;  // stays set, so the license page shows it on a return
  int cameBack;       // the information page was reopened from the folder page
  char browseSuffix[kTextSize];
  uint32_t bytesDone;
  int runApplication;  // the finish page's choices
  int viewInformation;
  int afterRestart;  // the finish page is shown by the run after a restart
};

WizardState& Wizard();

// [General] SpaceNeeded of the install information, in bytes; larger
// counts are held at 4,294,967,295.
uint32_t SpaceNeeded();

}  // namespace cg
