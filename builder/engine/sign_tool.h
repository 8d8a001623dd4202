// Authenticode signing and checking is osslsigncode's work: the builder and
// cgpack run it as a program of its own (no shell between), found on the
// PATH, with the files it reads and writes named by their paths on this
// machine.
#pragma once

#include <string>
#include <vector>

namespace cg {

// The program's name as it is looked for on the PATH.
extern const char kSignToolName[];

struct SignToolRun {
  bool found = false;    // the program is on the PATH
  bool started = false;  // and could be started
  int status = -1;       // its exit status; 0 is success
  std::string output;    // what it wrote to standard output and error
};

// Whether the program is on the PATH.
bool SignToolFound();
// Runs it with these arguments (after the program's name) and waits for it.
// Standard input is empty: a passphrase comes from a file named in the
// arguments, or from the terminal the program opens itself.
SignToolRun RunSignTool(const std::vector<std::string>& arguments);

// The path of a Windows path as the program takes it: the host path on
// posix, the path itself on Windows; empty when it cannot be mapped.
std::string SignToolPath(const std::string& windowsPath);

// The lines of its output that say why it failed, without the library's
// error stack and its prompts, at most three of them joined by "; ".
std::string SignToolReason(const std::string& output);

}  // namespace cg
