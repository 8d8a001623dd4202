// Terminal texts on posix, converted with iconv.
#include "platform/terminal_text.h"

#include <errno.h>
#include <iconv.h>
#include <stdio.h>

#include "platform/posix/host_mapping.h"

namespace cg {

namespace {

// Converts text; with replaceBad a byte that starts no valid character
// becomes '?' and the conversion goes on after it.
bool Convert(const char* to, const char* from, const std::string& text, std::string* out,
             bool replaceBad) {
  out->clear();
  iconv_t cd = iconv_open(to, from);
  if (cd == (iconv_t)-1) return false;
  bool ok = true;
  std::string input = text;
  char* in = &input[0];
  size_t inLeft = input.size();
  char buffer[1024];
  while (inLeft > 0) {
    char* outPointer = buffer;
    size_t outLeft = sizeof buffer;
    size_t result = iconv(cd, &in, &inLeft, &outPointer, &outLeft);
    out->append(buffer, (size_t)(outPointer - buffer));
    if (result == (size_t)-1 && errno != E2BIG) {
      ok = false;
      if (!replaceBad) break;
      out->push_back('?');
      ++in;
      --inLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  if (!ok && !replaceBad) out->clear();
  return ok;
}

}  // namespace

bool TerminalToSystem(const std::string& utf8, std::string* system) {
  return Convert("CP949", "UTF-8", utf8, system, false);
}

std::string SystemToTerminal(const std::string& system) {
  std::string utf8;
  Convert("UTF-8", "CP949", system, &utf8, true);
  return utf8;
}

// Arguments are UTF-8; as paths they are host paths made into Windows form.
std::vector<Argument> ProgramArguments(int argc, char** argv) {
  std::vector<Argument> args;
  for (int i = 1; i < argc; ++i) {
    Argument arg;
    arg.converted = TerminalToSystem(argv[i], &arg.text);
    if (!posix::MapToWindows(argv[i], &arg.path)) arg.path.clear();
    args.push_back(arg);
  }
  return args;
}

void WriteTerminal(bool error, const std::string& utf8) {
  FILE* stream = error ? stderr : stdout;
  fwrite(utf8.data(), 1, utf8.size(), stream);
  fflush(stream);
}

}  // namespace cg
