// Texts cross the terminal in UTF-8; inside, every text is code page 949.
//
// STAND-IN until platform/terminal_text.h is committed; then cgstore uses
// that and this pair of files goes away.
#pragma once

#include <string>
#include <vector>

namespace cg {
namespace cli {

// UTF-8 to code page 949; false when a character has no code page 949 form.
bool TerminalToSystem(const std::string& utf8, std::string* system);
// Code page 949 to UTF-8; bytes that are no valid character become '?'.
std::string SystemToTerminal(const std::string& system);
// One argument after the program's name: as a path the store functions take,
// and as a code page 949 text (a project name). converted is false when the
// text has no code page 949 form.
struct Argument {
  std::string path, text;
  bool converted = true;
};
std::vector<Argument> ProgramArguments(int argc, char** argv);
// Writes UTF-8 text unchanged to standard output or standard error.
void WriteTerminal(bool error, const std::string& utf8);

}  // namespace cli
}  // namespace cg
