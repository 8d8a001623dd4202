#include "runtime/background/background_look.h"

namespace cg {

// PLACEHOLDER until the look is built: reads and paints nothing.
void ReadBackgroundLook(const char*, BackgroundLook* look) { ZeroMemory(look, sizeof *look); }

void PaintBackgroundLook(HDC, int, int, const BackgroundLook&) {}

}  // namespace cg
