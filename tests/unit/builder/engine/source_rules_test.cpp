// The names a source tree may hold.
#include <gtest/gtest.h>

#include "builder/engine/source_rules.h"

namespace cg {
namespace test {
namespace {

// Device names match in any case and on the part before the first dot: "Prn.tar.gz" counts as PRN,
// which a cut at the last dot ("Prn.tar") would miss. The whole part has to match, so
// "console.txt", "LPT10" and "nul_file" pass, as does "COM0".
TEST(SourceRules, NamesWindowsCannotHold) {
  struct Case {
    const char* name;
    NameFault fault;
  } cases[] = {
      {"readme.txt", NameFault::kNone},       {"설치 안내.txt", NameFault::kNone},
      {".hidden", NameFault::kNone},          {"a:b", NameFault::kCharacter},
      {"a*b", NameFault::kCharacter},         {"a?b", NameFault::kCharacter},
      {"a\"b", NameFault::kCharacter},        {"a<b", NameFault::kCharacter},
      {"a>b", NameFault::kCharacter},         {"a|b", NameFault::kCharacter},
      {"a\\b", NameFault::kCharacter},        {"tab\there", NameFault::kCharacter},
      {"bell\x07", NameFault::kCharacter},    {"name.", NameFault::kTrailing},
      {"name ", NameFault::kTrailing},        {"CON", NameFault::kDeviceName},
      {"nul", NameFault::kDeviceName},        {"aux.txt", NameFault::kDeviceName},
      {"Prn.tar.gz", NameFault::kDeviceName}, {"LPT1", NameFault::kDeviceName},
      {"com1.log", NameFault::kDeviceName},   {"COM0", NameFault::kNone},
      {"console.txt", NameFault::kNone},      {"LPT10", NameFault::kNone},
      {"nul_file", NameFault::kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(WindowsNameFault(c.name), c.fault) << c.name;
}

// Each pair holds indexes into the input, the earlier name first: "Readme.txt" at 0 meets
// "README.TXT" at 2. "app.exe" and "한글" have no partner and appear in no pair.
TEST(SourceRules, NamesThatDifferOnlyInCaseCollideOnce) {
  std::vector<std::string> names = {"Readme.txt", "app.exe", "README.TXT", "Bin", "bin", "한글"};
  auto pairs = CaseCollisions(names);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0], std::make_pair(size_t(0), size_t(2)));
  EXPECT_EQ(pairs[1], std::make_pair(size_t(3), size_t(4)));
  // Names that differ by a letter, Korean ones included, must not be folded together.
  EXPECT_TRUE(CaseCollisions({"a", "b", "한글", "한굴"}).empty());
}

TEST(SourceRules, BlockNames) {
  EXPECT_EQ(SourceBlockName("bin\\tool.exe", false), "Src\\bin\\tool.exe");
  // With true the name ends in a backslash, which tells an empty folder's block from a file's.
  EXPECT_EQ(SourceBlockName("empty", true), "Src\\empty\\");
}

}  // namespace
}  // namespace test
}  // namespace cg
