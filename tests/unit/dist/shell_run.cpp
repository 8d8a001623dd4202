/*
 * Runs shell commands with their output captured in a temporary folder, which is read back before
 * it is deleted. Quoted protects both callers' arguments and the redirections here. FilesBelow
 * turns a folder into a map that tests can compare, and ScratchTest gives each test its own
 * folder.
 */
#include "tests/unit/dist/shell_run.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace cg {
namespace test {

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

ShellRun RunShell(const std::string& command) {
  char pattern[] = "/tmp/cg_shell_XXXXXX";
  ShellRun run;
  if (mkdtemp(pattern) == nullptr) {
    run.err = "no scratch folder for the command's output in /tmp";
    return run;
  }
  std::string folder = pattern;
  std::string out = folder + "/out", err = folder + "/err";
  // The parentheses make the redirections cover the whole command, so "a && b" has both outputs
  // captured.
  int status =
      system(("(" + command + ") </dev/null >" + Quoted(out) + " 2>" + Quoted(err)).c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return run;
}

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so a quote closes the word, adds \' and reopens
  // it: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::map<std::string, mode_t> FilesBelow(const std::string& folder) {
  std::map<std::string, mode_t> files;
  std::error_code error;
  // With the error code, a folder that can't be opened gives the end iterator, hence an empty map
  // rather than an exception.
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    struct stat info;
    if (lstat(it->path().c_str(), &info) != 0 || S_ISDIR(info.st_mode)) continue;
    files[std::filesystem::relative(it->path(), folder).string()] = info.st_mode & 07777;
  }
  return files;
}

void ScratchTest::SetUp() {
  char pattern[] = "/tmp/cg release XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  scratch_ = pattern;
}

void ScratchTest::TearDown() {
  std::error_code ignored;
  std::filesystem::remove_all(scratch_, ignored);
}

}  // namespace test
}  // namespace cg
