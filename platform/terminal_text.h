// Command-line tools meet the terminal in UTF-8, while every text inside is
// code page 949.
#pragma once

#include <string>
#include <vector>

namespace cg {

// UTF-8 to code page 949; false (and system empty) when a character has no
// code page 949 form.
bool TerminalToSystem(const std::string& utf8, std::string* system);
// Code page 949 to UTF-8; bytes that are no valid character become '?'.
std::string SystemToTerminal(const std::string& system);

// One argument after the program's name: as a code page 949 text, and as a
// Windows path (on posix a host path made into Windows form through the
// drive mapping; on Windows the text itself). converted is false when the
// text has no code page 949 form; path is empty when it cannot be mapped.
struct Argument {
  std::string text;
  std::string path;
  bool converted = true;
};
std::vector<Argument> ProgramArguments(int argc, char** argv);

// Writes UTF-8 text unchanged to standard output or standard error.
void WriteTerminal(bool error, const std::string& utf8);

}  // namespace cg
