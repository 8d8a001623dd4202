// The small box shown after a restart while the registrations that waited
// for it are performed (template IDD_FINISHING).
#pragma once

namespace cg {

// Shows "Finishing installation...", performs every deferred registration of
// the end-install information file a second later, each failure named in a
// box, and closes. Modal, without owner; the box is the current page
// meanwhile.
void RunFinishingDialog(const char* endInstallPath);

}  // namespace cg
