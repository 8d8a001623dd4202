// The byte prefix test behind the project id and folder word tests, and the
// lead-byte test that keeps double-byte characters whole.
#include <gtest/gtest.h>

#include "settings/text_compare.h"

namespace cg {
namespace {

TEST(TextCompare, PrefixComparesBytes) {
  EXPECT_TRUE(StartsWith("Project12", "Project"));
  EXPECT_FALSE(StartsWith("ActiveProject", "Project"));
  EXPECT_FALSE(StartsWith("project1", "Project"));
  EXPECT_FALSE(StartsWith("Proj", "Project"));
  EXPECT_TRUE(StartsWith("anything", ""));
  EXPECT_TRUE(IsLeadByte949("가"[0]));
  EXPECT_FALSE(IsLeadByte949('A'));
  EXPECT_FALSE(IsLeadByte949('\x80'));
  EXPECT_FALSE(IsLeadByte949('\xff'));
}

}  // namespace
}  // namespace cg
