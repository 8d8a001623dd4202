/*
 * Holds the one wizard state that the pages share by reference, and reads the space the
 * installation needs.
 */
#include "runtime/wizard/wizard_state.h"

#include <stdio.h>
#include <windows.h>

#include "runtime/rules/decimal_text.h"
#include "runtime/session/install_session.h"
#include "settings/install_info_keys.h"
#include "settings/profile.h"

namespace cg {

namespace {

// Zero-filled at load: the image runs no constructors.
WizardState state;

}  // namespace

WizardState& Wizard() { return state; }

uint32_t SpaceNeeded() {
  char text[32];
  ReadText(kSectionGeneral, kInfoSpaceNeeded, "0", text, sizeof text, Session().files.installInfo);
  DecimalValue number = ParseDecimal(text);
  // An unreadable or negative number counts as 0, for which the progress page shows a full bar.
  if (!number.ok || number.value < 0) return 0;
  return number.value > 0xFFFFFFFFll ? 0xFFFFFFFFu : static_cast<uint32_t>(number.value);
}

}  // namespace cg
