// Fitting a path into a text control of the pages: the leading folders give
// way to "...\" until the rest fits.
#pragma once

#include <stdio.h>
#include <windows.h>

namespace cg {

// Sets control's text to path, or, when path is not narrower than the
// control's width less 10 pixels in the control's font, to "...\" and what
// is left after dropping leading folders (each up to and including its
// backslash) until the rest is narrower or no backslash is left.
void ShortenPath(HWND control, const char* path);

}  // namespace cg
