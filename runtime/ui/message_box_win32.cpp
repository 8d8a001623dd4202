/*
 * Forwards to MessageBoxA, asking WindowTitle for the caption on each call.
 */
#include "runtime/ui/message_box.h"

#include "runtime/session/run_state.h"

namespace cg {

int ShowMessage(HWND owner, const char* text, UINT flags) {
  return MessageBoxA(owner, text, WindowTitle(), flags);
}

}  // namespace cg
