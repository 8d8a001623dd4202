// Which setting each page field of a build holds, and the pages' tab names:
// the front ends without a window use the store keys as the page fields and
// name the faulty setting by its tab and key.
#pragma once

namespace cg {

// The key of the field control on page, or null when the build never
// points at it.
const char* PageFieldKey(int page, int control);
// The tab name of a page ("일반" ... "제거"), or null.
const char* PageTabName(int page);
// The stem of the numbered records a list control of a page shows
// ("Shortcut", "MiscFile"), or null.
const char* PageListStem(int page, int list);

}  // namespace cg
