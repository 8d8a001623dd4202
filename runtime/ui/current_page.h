// The wizard page on screen: the owner of the boxes that workers show while
// it is up (volume prompts, extraction faults). None before the first page.
#pragma once

#include <stdio.h>
#include <windows.h>

namespace cg {

HWND CurrentPage();
void SetCurrentPage(HWND page);

}  // namespace cg
