// The pace of the bytes-done notifications of the install worker. Each one
// crosses to the progress page's thread and repaints its bar; sent for
// every piece written, they cost more than the writing. Collected instead,
// and sent at most once every kProgressIntervalMs, the bar still moves
// smoothly, and the page stays free to answer the user at once.
#pragma once

#include <stdint.h>

namespace cg {

const uint32_t kProgressIntervalMs = 50;

struct ProgressPace {
  uint32_t pending;   // bytes done and not yet reported
  uint32_t lastSent;  // millisecond tick of the last report
};

// Starts collecting at tick now.
void StartProgressPace(ProgressPace* pace, uint32_t now);
// Adds bytes done at tick now; the count to report now, or 0 to go on
// collecting. Ticks may wrap around.
uint32_t PaceProgress(ProgressPace* pace, uint32_t bytes, uint32_t now);
// Everything not reported yet (0 when nothing is), for the report that must
// not wait: the last one, or one before the user is asked something.
uint32_t TakeProgress(ProgressPace* pace, uint32_t now);

}  // namespace cg
