/*
 * Holds the signing program's name and condenses its output into a short reason. The output is
 * taken line by line: blanks are trimmed, noise is dropped, and what is left is joined until three
 * lines are kept.
 */
#include "builder/engine/sign_tool.h"

#include <ctype.h>

namespace cg {

const char kSignToolName[] = "osslsigncode";

namespace {

// "40707B76DB7F0000:error:..." is a line of OpenSSL's error stack.
bool IsLibraryErrorLine(const std::string& line) {
  // Everything before the first colon must be hex digits, and at least one of them, with ":error:"
  // starting at that same colon.
  size_t colon = line.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  for (size_t i = 0; i < colon; ++i) {
    if (!isxdigit(static_cast<unsigned char>(line[i]))) return false;
  }
  return line.compare(colon, 7, ":error:") == 0;
}

}  // namespace

std::string SignToolReason(const std::string& output) {
  std::string reason;
  int kept = 0;
  size_t start = 0;
  // Dropped lines do not count towards the three, so a reason may come from far down the output.
  while (start < output.size() && kept < 3) {
    size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    std::string line = output.substr(start, end - start);
    start = end + 1;
    while (!line.empty() && isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    line = line.substr(first);
    if (IsLibraryErrorLine(line) || line == "Failed" || line == "Succeeded" ||
        line.find("pass phrase") != std::string::npos)
      continue;
    // The text is the program's own: nothing in it may steer the terminal.
    for (char& c : line) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    if (!reason.empty()) reason += "; ";
    reason += line;
    ++kept;
  }
  return reason;
}

}  // namespace cg
