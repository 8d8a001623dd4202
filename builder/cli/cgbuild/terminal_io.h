// The few terminal services cgbuild needs beyond terminal text: whether a
// person is there to answer, reading an answer, and Ctrl+C.
#pragma once

#include <string>

namespace cg {

bool StandardInputIsTerminal();
bool StandardErrorIsTerminal();
// Width of the terminal behind standard error; 0 when it is none.
int TerminalColumns();
// One line from standard input, converted to code page 949, without its
// line end; false at the end of input.
bool ReadAnswerLine(std::string* line);

}  // namespace cg
