// The percentage progress bar of the pages (window class "CGPB"): the done
// part in the highlight colour, the rest in the window colour, and the
// percentage centred across both in the colour of the other part.
#pragma once

#include <stdio.h>
#include <windows.h>

#include <stdint.h>

namespace cg {

// A visible child of page filling rect (page client coordinates), at 0%.
// Null when the class or the window cannot be made. Destroyed with the page.
HWND CreateProgressBar(HWND page, const RECT& rect);
// Sets the fraction done / total (0 when total is 0) and repaints without
// erasing.
void SetProgress(HWND bar, uint32_t done, uint32_t total);
// Lets the filled part run back to empty, one pixel a step, painting each
// step (the rollback of an aborted installation).
void RunProgressBack(HWND bar);

}  // namespace cg
