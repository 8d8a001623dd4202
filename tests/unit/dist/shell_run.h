// Shell commands run as a user types them, for the scripts and installed
// programs of the release.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <map>
#include <string>

namespace cg {
namespace test {

struct ShellRun {
  int status = -1;  // the exit status, -1 when killed by a signal
  std::string out, err;
};

// Runs command with sh, standard input from /dev/null.
ShellRun RunShell(const std::string& command);
// What the command wrote, for a failure's message.
inline std::string Lines(const ShellRun& run) { return run.out + run.err; }
// text as one word for sh.
std::string Quoted(const std::string& text);

// The files and symbolic links below folder (relative paths) with their
// permission bits.
std::map<std::string, mode_t> FilesBelow(const std::string& folder);

// A scratch folder with a blank in its name, so that every script and rule
// is seen to quote its paths; removed with what is in it.
class ScratchTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string scratch_;
};

}  // namespace test
}  // namespace cg
