/*
 * Checks the walk over the growing prefixes of a path, from its first level to the whole path. A
 * helper calls NextPathPrefix until it returns zero and collects each prefix, and the cases
 * compare the complete list, so a missing, extra or reordered level fails.
 */
#include "runtime/rules/path_prefixes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_rules.h"
#include "settings/record_limits.h"
#include "tests/unit/runtime/rules/case_label.h"

namespace cg {
namespace {

std::vector<std::string> Prefixes(const char* path, unsigned size = kTextSize) {
  std::vector<std::string> result;
  char prefix[kTextSize];
  // The walk's only state between calls: it must start at 0 and is then advanced by
  // NextPathPrefix.
  unsigned position = 0;
  while (NextPathPrefix(path, &position, prefix, size)) result.push_back(prefix);
  return result;
}

struct PrefixCase {
  const char* path;
  std::vector<std::string> prefixes;
};
CG_RULES_CASE_LABEL(PrefixCase, c.path)

class PathPrefixTest : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(PathPrefixTest, EndsBeforeEachBackslash) {
  EXPECT_EQ(Prefixes(GetParam().path), GetParam().prefixes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PathPrefixTest,
    ::testing::Values(
        PrefixCase{"SOFTWARE\\Star\\Sub", {"SOFTWARE", "SOFTWARE\\Star", "SOFTWARE\\Star\\Sub"}},
        PrefixCase{"SOFTWARE", {"SOFTWARE"}}, PrefixCase{"", {}}, PrefixCase{"\\\\", {}},
        // A trailing or doubled backslash adds no empty level.
        PrefixCase{"A\\B\\", {"A", "A\\B"}}, PrefixCase{"A\\\\B", {"A", "A\\\\B"}},
        PrefixCase{"{ProgramMenu}\\Group\\Sub",
                   {"{ProgramMenu}", "{ProgramMenu}\\Group", "{ProgramMenu}\\Group\\Sub"}},
        // Double-byte names pass whole.
        PrefixCase{"\xB0\xD4\xC0\xD3\\\xC6\xC4",
                   {"\xB0\xD4\xC0\xD3", "\xB0\xD4\xC0\xD3\\\xC6\xC4"}}));

// With 6 bytes "AB" fits, but "AB\CDEF" needs 7 characters and a terminator. The walk stops there
// and delivers no cut prefix.
TEST(PathPrefix, PrefixThatDoesNotFitEndsTheWalk) {
  EXPECT_EQ(Prefixes("AB\\CDEF\\G", 6), (std::vector<std::string>{"AB"}));
}

}  // namespace
}  // namespace cg
