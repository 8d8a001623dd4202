// The runtime's message boxes: always captioned with the title buffer.
#pragma once

#include <stdio.h>
#include <windows.h>

namespace cg {

// MessageBoxA with the title buffer as caption; flags give the buttons and the
// icon (MB_OK when only an icon is given). Returns the button pressed.
int ShowMessage(HWND owner, const char* text, UINT flags);

}  // namespace cg
