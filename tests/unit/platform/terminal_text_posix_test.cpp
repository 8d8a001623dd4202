// Command-line arguments on posix: texts converted, paths mapped.
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal_text.h"
#include "tests/support/fake_prefix.h"

namespace cg {
namespace {

// Checks ProgramArguments on four entries: the program name is dropped, a host path on drive C:
// comes back in Windows form, plain text stays as it is, and text without a code page 949 form is
// marked unconverted.
TEST(TerminalArguments, TextsAndHostPathsInWindowsForm) {
  test::FakePrefix prefix;
  std::string store = prefix.DriveC() + "/\xEC\x84\xA4\xEC\xB9\x98.prj";  // 설치.prj
  std::string bad = "\xF0\x9F\x98\x80";
  char* argv[] = {(char*)"cgbuild", (char*)store.c_str(), (char*)"Project1", (char*)bad.c_str()};
  std::vector<Argument> args = ProgramArguments(4, argv);
  ASSERT_EQ(args.size(), 3u);
  EXPECT_EQ(args[0].path, "C:\\설치.prj");
  EXPECT_TRUE(args[0].converted);
  EXPECT_EQ(args[1].text, "Project1");
  EXPECT_FALSE(args[2].converted);
}

}  // namespace
}  // namespace cg
