// Shell commands run as a user types them, for the scripts and installed
// programs of the release.
#pragma once

#include <map>
#include <string>
#include <sys/types.h>

namespace cg {
namespace test {

struct ShellRun {
  int status = -1;  // the exit status, -1 when killed by a signal
  std::string out, err;
};

// Runs command with sh, standard input from /dev/null.
ShellRun RunShell(const std::string& command);
// text as one word for sh.
std::string Quoted(const std::string& text);

// The files and symbolic links below folder (relative paths) with their
// permission bits.
std::map<std::string, mode_t> FilesBelow(const std::string& folder);

}  // namespace test
}  // namespace cg
