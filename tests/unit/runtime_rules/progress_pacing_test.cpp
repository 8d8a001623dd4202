#include "runtime/rules/progress_pacing.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/unit/runtime_rules/case_label.h"

namespace cg {
namespace {

// One call: bytes added at tick now (take: everything collected is asked
// for), and the count it must report.
struct Step {
  bool take;
  uint32_t bytes;
  uint32_t now;
  uint32_t reported;
};

Step Add(uint32_t bytes, uint32_t now, uint32_t reported) { return {false, bytes, now, reported}; }
Step Take(uint32_t now, uint32_t reported) { return {true, 0, now, reported}; }

struct PaceCase {
  const char* name;
  uint32_t start;
  std::vector<Step> steps;
};
CG_RULES_CASE_LABEL(PaceCase, c.name)

class ProgressPaceTest : public ::testing::TestWithParam<PaceCase> {};

TEST_P(ProgressPaceTest, ReportsEveryByteOnceAtMostEveryInterval) {
  const PaceCase& c = GetParam();
  ProgressPace pace;
  StartProgressPace(&pace, c.start);
  for (size_t i = 0; i < c.steps.size(); ++i) {
    const Step& step = c.steps[i];
    uint32_t reported =
        step.take ? TakeProgress(&pace, step.now) : PaceProgress(&pace, step.bytes, step.now);
    EXPECT_EQ(reported, step.reported) << "step " << i;
  }
}

const uint32_t kPiece = 16384;

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressPaceTest,
    ::testing::Values(
        // Pieces within one interval are collected and go out together.
        PaceCase{"PiecesCollected",
                 1000,
                 {Add(kPiece, 1000, 0), Add(kPiece, 1020, 0), Add(kPiece, 1049, 0),
                  Add(kPiece, 1050, 4 * kPiece)}},
        // The interval counts from the last report, not from the last piece.
        PaceCase{"IntervalFromLastReport",
                 0,
                 {Add(10, 60, 10), Add(20, 100, 0), Add(30, 109, 0), Add(40, 110, 90)}},
        // The last report does not wait; with nothing left it reports
        // nothing and leaves the interval where it was.
        PaceCase{"LastReportAtOnce",
                 0,
                 {Add(7, 10, 0), Take(11, 7), Take(12, 0), Add(5, 20, 0), Add(5, 61, 10)}},
        // A skipped file of several gigabytes cannot wrap the sum.
        PaceCase{"SumSaturates",
                 0,
                 {Add(0xF0000000u, 1, 0), Add(0xF0000000u, 2, 0), Take(3, 0xFFFFFFFFu)}},
        // The millisecond tick wraps after 49.7 days.
        PaceCase{"TickWraps",
                 0xFFFFFFF0u,
                 {Add(1, 0xFFFFFFFFu, 0), Add(2, 0x21u, 0), Add(4, 0x22u, 7)}}));

}  // namespace
}  // namespace cg
