/*
 * Checks what happens when a file to be installed may already exist: write it, ask, skip it or end
 * the pass. Source files go by the remembered answer alone, while other files go first by whether
 * they exist and by their overwrite rule. The last test covers how a reply to the question becomes
 * the remembered answer that both choices take as input.
 */
#include "runtime/rules/install_choices.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/unit/runtime/rules/case_label.h"

namespace cg {
namespace {

using C = ExistingFileChoice;

// The answer is 1 for replace all, -1 for replace none and 0 while nothing is remembered, which is
// what leads to a question.
struct SourceCase {
  const char* name;
  int answer, abortSet;
  C choice;
};
CG_RULES_CASE_LABEL(SourceCase, c.name)

class SourceFileChoiceTest : public ::testing::TestWithParam<SourceCase> {};

TEST_P(SourceFileChoiceTest, FollowsTheSourceAnswer) {
  EXPECT_EQ(SourceFileChoice(GetParam().answer, GetParam().abortSet), GetParam().choice);
}

INSTANTIATE_TEST_SUITE_P(Cases, SourceFileChoiceTest,
                         ::testing::Values(SourceCase{"ReplaceAll", 1, 0, C::kWrite},
                                           SourceCase{"Ask", 0, 0, C::kAsk},
                                           SourceCase{"ReplaceNone", -1, 0, C::kSkip},
                                           // An abort stops the pass instead of a dialog or a skip.
                                           SourceCase{"AskWhileAborting", 0, 1, C::kEndPass},
                                           SourceCase{"NoneWhileAborting", -1, 1, C::kEndPass}));

// The age is that of the file to be installed compared with the one in place: kNewer means the new
// one is younger.
struct OtherCase {
  const char* name;
  int exists;
  OverwriteRule rule;
  FileAge age;
  int answer, abortSet;
  C choice;
};
CG_RULES_CASE_LABEL(OtherCase, c.name)

class OtherFileChoiceTest : public ::testing::TestWithParam<OtherCase> {};

TEST_P(OtherFileChoiceTest, FollowsTheOverwriteRule) {
  const OtherCase& c = GetParam();
  EXPECT_EQ(OtherFileChoice(c.exists, c.rule, c.age, c.answer, c.abortSet), c.choice);
}

// Inputs that must not matter are set against the expected choice. The missing file is written
// despite kNever, an older age and answer -1; SameStays and OlderStays skip despite answer 1. The
// answer counts under kAsk. An abort there turns the question into a skip, where a source file
// would end the pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, OtherFileChoiceTest,
    ::testing::Values(
        OtherCase{"MissingIsWrittenEvenWithNever", 0, OverwriteRule::kNever, FileAge::kOlder, -1, 0,
                  C::kWrite},
        OtherCase{"Always", 1, OverwriteRule::kAlways, FileAge::kOlder, -1, 0, C::kWrite},
        OtherCase{"NewerReplaces", 1, OverwriteRule::kWhenNewer, FileAge::kNewer, 0, 0, C::kWrite},
        OtherCase{"SameStays", 1, OverwriteRule::kWhenNewer, FileAge::kSame, 1, 0, C::kSkip},
        OtherCase{"OlderStays", 1, OverwriteRule::kWhenNewer, FileAge::kOlder, 1, 0, C::kSkip},
        OtherCase{"AskAsks", 1, OverwriteRule::kAsk, FileAge::kNewer, 0, 0, C::kAsk},
        OtherCase{"AskReplaceAll", 1, OverwriteRule::kAsk, FileAge::kOlder, 1, 0, C::kWrite},
        OtherCase{"AskReplaceNone", 1, OverwriteRule::kAsk, FileAge::kNewer, -1, 0, C::kSkip},
        OtherCase{"AskWhileAborting", 1, OverwriteRule::kAsk, FileAge::kNewer, 0, 1, C::kSkip},
        OtherCase{"Never", 1, OverwriteRule::kNever, FileAge::kNewer, 1, 0, C::kSkip}));

TEST(ReplaceAnswer, RememberedOnlyWithNoMoreQuery) {
  struct Case {
    int before, replace, noMoreQuery, after;
  };
  // Without the no-more-query mark the answer stays 0, so the next file asks again. With it, a yes
  // is kept as 1 and a no as -1; storing 0 for the no would mean "ask".
  const Case cases[] = {{0, 1, 1, 1}, {0, 0, 1, -1}, {0, 1, 0, 0}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    int answer = c.before;
    RememberReplaceAnswer(&answer, c.replace, c.noMoreQuery);
    EXPECT_EQ(answer, c.after) << c.replace << c.noMoreQuery;
  }
}

}  // namespace
}  // namespace cg
