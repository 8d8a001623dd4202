// Name comparison folds ASCII letters only, never inside a double-byte
// character.
#include <gtest/gtest.h>

#include "manager/transfer/project_name.h"

namespace cg {
namespace {

TEST(ProjectName, ComparesLettersWithoutCaseAndDoubleByteCharactersWhole) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"Alpha", "ALPHA", true},
      {"한글 Alpha", "한글 aLPHA", true},
      {"한글", "한글", true},
      {"한글", "한굴", false},
      {"Alpha", "Alpha ", false},
      {"", "", true},
      {"a", "", false},
      // 0x81 0x41 and 0x81 0x61 are two different characters whose trail
      // bytes look like 'A' and 'a'.
      {"\x81\x41", "\x81\x61", false},
      {"x\x81\x41y", "X\x81\x41Y", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(transfer::SameProjectName(c.a, c.b), c.same) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace cg
