#include "runtime/rules/progress_pacing.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/unit/runtime/rules/case_label.h"

namespace cg {
namespace {

enum class Call { kItem, kBytes, kTake };

// One call at tick now, and what it must report: the item or not, and a
// byte count.
struct Step {
  Call call;
  uint32_t bytes;
  uint32_t now;
  int item;
  uint32_t reported;
};

Step Item(uint32_t now, int item, uint32_t reported) {
  return {Call::kItem, 0, now, item, reported};
}
Step Bytes(uint32_t bytes, uint32_t now, int item, uint32_t reported) {
  return {Call::kBytes, bytes, now, item, reported};
}
Step Take(uint32_t now, int item, uint32_t reported) {
  return {Call::kTake, 0, now, item, reported};
}

struct PaceCase {
  const char* name;
  uint32_t start;
  std::vector<Step> steps;
};
CG_RULES_CASE_LABEL(PaceCase, c.name)

class ProgressPaceTest : public ::testing::TestWithParam<PaceCase> {};

TEST_P(ProgressPaceTest, ReportsEverythingOnceAtMostEveryInterval) {
  const PaceCase& c = GetParam();
  ProgressPace pace;
  StartProgressPace(&pace, c.start);
  for (size_t i = 0; i < c.steps.size(); ++i) {
    const Step& step = c.steps[i];
    ProgressReport report = step.call == Call::kItem    ? PaceItem(&pace, step.now)
                            : step.call == Call::kBytes ? PaceBytes(&pace, step.bytes, step.now)
                                                        : TakeProgress(&pace, step.now);
    EXPECT_EQ(report.item, step.item) << "step " << i;
    EXPECT_EQ(report.bytes, step.reported) << "step " << i;
  }
}

const uint32_t kPiece = 16384;

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressPaceTest,
    ::testing::Values(
        // The first report goes at once, the next one an interval later.
        PaceCase{"FirstReportAtOnce",
                 1000,
                 {Item(1000, 1, 0), Item(1001, 0, 0), Bytes(5, 1049, 0, 0), Bytes(5, 1050, 1, 10)}},
        // Pieces within one interval are collected and go out together.
        PaceCase{"PiecesCollected",
                 1000,
                 {Bytes(kPiece, 1000, 0, kPiece), Bytes(kPiece, 1020, 0, 0),
                  Bytes(kPiece, 1049, 0, 0), Bytes(kPiece, 1050, 0, 3 * kPiece)}},
        // The interval counts from the last report, not from the last piece.
        PaceCase{"IntervalFromLastReport",
                 0,
                 {Bytes(10, 60, 0, 10), Bytes(20, 100, 0, 0), Bytes(30, 109, 0, 0),
                  Bytes(40, 110, 0, 90)}},
        // Small files in a burst: only the item that is current when a
        // report is due is named, with the bytes of all of them.
        PaceCase{"ItemsInABurst",
                 0,
                 {Item(50, 1, 0), Bytes(5, 51, 0, 0), Item(52, 0, 0), Bytes(7, 60, 0, 0),
                  Item(70, 0, 0), Bytes(9, 100, 1, 21)}},
        // A large file after a burst is named by the first report of its
        // bytes, while it is written.
        PaceCase{"LargeFileNamedWhileWritten",
                 0,
                 {Item(60, 1, 0), Item(61, 0, 0), Bytes(kPiece, 62, 0, 0),
                  Bytes(kPiece, 111, 1, 2 * kPiece), Bytes(kPiece, 120, 0, 0)}},
        // The last report does not wait; with nothing left it reports
        // nothing and leaves the interval where it was.
        PaceCase{"LastReportAtOnce",
                 0,
                 {Item(5, 1, 0), Item(8, 0, 0), Bytes(7, 10, 0, 0), Take(11, 1, 7), Take(12, 0, 0),
                  Bytes(5, 20, 0, 0), Bytes(5, 61, 0, 10)}},
        // A skipped file of several gigabytes cannot wrap the sum.
        PaceCase{"SumSaturates",
                 0,
                 {Bytes(1, 0, 0, 1), Bytes(0xF0000000u, 1, 0, 0), Bytes(0xF0000000u, 2, 0, 0),
                  Take(3, 0, 0xFFFFFFFFu)}},
        // The millisecond tick wraps after 49.7 days.
        PaceCase{"TickWraps",
                 0xFFFFFFF0u,
                 {Bytes(1, 0xFFFFFFFFu, 0, 1), Bytes(2, 0x30u, 0, 0), Bytes(4, 0x31u, 0, 6)}}));

}  // namespace
}  // namespace cg
