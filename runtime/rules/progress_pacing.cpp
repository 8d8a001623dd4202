#include "runtime/rules/progress_pacing.h"

namespace cg {

void StartProgressPace(ProgressPace* pace, uint32_t now) {
  pace->pending = 0;
  pace->lastSent = now;
}

uint32_t PaceProgress(ProgressPace* pace, uint32_t bytes, uint32_t now) {
  // The page caps the sum at the space needed; a sum that wrapped would
  // run its bar backwards.
  pace->pending = bytes > 0xFFFFFFFFu - pace->pending ? 0xFFFFFFFFu : pace->pending + bytes;
  if (now - pace->lastSent < kProgressIntervalMs) return 0;
  return TakeProgress(pace, now);
}

uint32_t TakeProgress(ProgressPace* pace, uint32_t now) {
  uint32_t bytes = pace->pending;
  pace->pending = 0;
  if (bytes) pace->lastSent = now;
  return bytes;
}

}  // namespace cg
