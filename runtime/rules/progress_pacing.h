// The pace of the install worker's progress notifications: the item being
// installed and the bytes done. Each notification crosses to the progress
// page's thread and back; sent for every file and every piece written,
// they cost more than the writing. Collected instead, and reported at most
// once every kProgressIntervalMs, the label and the bar still follow the
// installation as closely as an eye can, and the page stays free to answer
// the user at once.
#pragma once

#include <stdint.h>

namespace cg {

const uint32_t kProgressIntervalMs = 50;

struct ProgressPace {
  uint32_t bytes;     // bytes done and not yet reported
  int itemPending;    // the latest item has not been reported yet
  uint32_t lastSent;  // millisecond tick of the last report
};

// What to report now: the latest item (when item is set), then the bytes
// (when not 0).
struct ProgressReport {
  int item;
  uint32_t bytes;
};

// Starts collecting at tick now; the first report is due at once.
void StartProgressPace(ProgressPace* pace, uint32_t now);
// A new item at tick now: what is due. A report that is due takes the item
// at once, so a large file is named while it is written.
ProgressReport PaceItem(ProgressPace* pace, uint32_t now);
// Bytes done at tick now: what is due. Ticks may wrap around.
ProgressReport PaceBytes(ProgressPace* pace, uint32_t bytes, uint32_t now);
// Everything not reported yet, for the report that must not wait: the last
// one, or one before the user is asked something.
ProgressReport TakeProgress(ProgressPace* pace, uint32_t now);

}  // namespace cg
