#include "runtime/rules/progress_pacing.h"

namespace cg {

namespace {

ProgressReport Due(ProgressPace* pace, uint32_t now) {
  if (now - pace->lastSent < kProgressIntervalMs) {
    ProgressReport none = {0, 0};
    return none;
  }
  return TakeProgress(pace, now);
}

}  // namespace

void StartProgressPace(ProgressPace* pace, uint32_t now) {
  pace->bytes = 0;
  pace->itemPending = 0;
  // The first report is due at once: the label names the first item as
  // soon as it starts.
  pace->lastSent = now - kProgressIntervalMs;
}

ProgressReport PaceItem(ProgressPace* pace, uint32_t now) {
  pace->itemPending = 1;
  return Due(pace, now);
}

ProgressReport PaceBytes(ProgressPace* pace, uint32_t bytes, uint32_t now) {
  // The page caps the sum at the space needed; a sum that wrapped would
  // run its bar backwards.
  pace->bytes = bytes > 0xFFFFFFFFu - pace->bytes ? 0xFFFFFFFFu : pace->bytes + bytes;
  return Due(pace, now);
}

ProgressReport TakeProgress(ProgressPace* pace, uint32_t now) {
  ProgressReport report = {pace->itemPending, pace->bytes};
  pace->itemPending = 0;
  pace->bytes = 0;
  if (report.item || report.bytes) pace->lastSent = now;
  return report;
}

}  // namespace cg
