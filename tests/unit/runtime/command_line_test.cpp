#include "runtime/entry/command_line.h"

#include <gtest/gtest.h>

#include <string>

namespace cg {
namespace {

struct SkipCase {
  const char* commandLine;
  const char* arguments;
};

TEST(SkipProgramName, LeavesTheArguments) {
  const SkipCase cases[] = {
      {"\"C:\\WINDOWS\\CGinst27.exe\" -IC:\\pkg\\setup.exe", "-IC:\\pkg\\setup.exe"},
      {"C:\\setup.exe -x", "-x"},
      {"setup.exe", ""},
      {"\"C:\\Program Files\\setup.exe\"", ""},
      // Blanks and tabs after the name are skipped, those inside the
      // arguments are kept.
      {"setup.exe \t  -UC:\\My App\\CGU1.inf", "-UC:\\My App\\CGU1.inf"},
      // A quote opened and never closed takes the whole line.
      {"\"C:\\setup.exe -IC:\\x", ""},
      // No blank after a closing quote: the arguments start right there.
      {"\"C:\\setup.exe\"-IC:\\x", "-IC:\\x"},
      {"", ""},
  };
  for (const SkipCase& c : cases) {
    EXPECT_STREQ(SkipProgramName(c.commandLine), c.arguments) << c.commandLine;
  }
}

struct ModeCase {
  const char* arguments;
  RunMode mode;
  const char* argument;
};

TEST(SelectRunMode, FirstTwoCharactersChooseTheRole) {
  const ModeCase cases[] = {
      {"-IC:\\pkg\\setup.exe", kModeInstall, "C:\\pkg\\setup.exe"},
      {"-iC:\\TEMP\\_cg3.tmp", kModeDeferredRegistrations, "C:\\TEMP\\_cg3.tmp"},
      {"~iC:\\TEMP\\_cg3.tmp", kModeFinishAfterRestart, "C:\\TEMP\\_cg3.tmp"},
      {"-UC:\\App\\CGU1.inf", kModeUninstall, "C:\\App\\CGU1.inf"},
      {"-u제품 이름", kModeUninstallCleanup, "제품 이름"},
      // Quotes and blanks belong to the argument as they stand.
      {"-I\"C:\\My Setup\\setup.exe\"", kModeInstall, "\"C:\\My Setup\\setup.exe\""},
      {"-I C:\\x", kModeInstall, " C:\\x"},
      {"-I", kModeInstall, ""},
      // Case counts, and anything else is a bootstrap.
      {"-x", kModeBootstrap, ""},
      {"~I", kModeBootstrap, ""},
      {"/I", kModeBootstrap, ""},
      {"--I", kModeBootstrap, ""},
      {"-", kModeBootstrap, ""},
      {"", kModeBootstrap, ""},
  };
  for (const ModeCase& c : cases) {
    char argument[260] = "junk";
    EXPECT_EQ(SelectRunMode(c.arguments, argument, sizeof argument), c.mode) << c.arguments;
    EXPECT_STREQ(argument, c.argument) << c.arguments;
  }
}

TEST(SelectRunMode, CutsTheArgumentToItsBuffer) {
  std::string path = "C:\\" + std::string(400, 'a');
  std::string line = "-I" + path;
  char argument[260];
  ASSERT_EQ(SelectRunMode(line.c_str(), argument, sizeof argument), kModeInstall);
  EXPECT_EQ(std::string(argument), path.substr(0, 259));

  char small[4];
  SelectRunMode(line.c_str(), small, sizeof small);
  EXPECT_STREQ(small, "C:\\");
}

}  // namespace
}  // namespace cg
