/*
 * Turns command-line arguments into the program's own texts and writes texts back out, with one
 * implementation for Windows and one built on iconv. The Windows half goes from one code page to
 * another through UTF-16, with Wide feeding Narrow; the other half does both directions in a
 * single Convert loop. Failure to convert is reported through a flag beside the text, so callers
 * can refuse a name yet still print something for it. Output takes bytes that are already UTF-8
 * and converts nothing.
 */
#include "manager/cli/terminal_text.h"

#include <cerrno>
#include <cstdio>
#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#else
#include <iconv.h>
#endif

namespace cg {
namespace cli {

#ifdef _WIN32

namespace {

const UINT kSystemCodePage = 949;

// The first call only measures, with strict checking, so malformed input makes it return 0. The
// text is then measured again leniently, which clears ok but still yields a printable result.
std::wstring Wide(const std::string& text, UINT codePage, bool* ok) {
  *ok = true;
  if (text.empty()) return std::wstring();
  int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), int(text.size()),
                                   nullptr, 0);
  if (length <= 0) {
    *ok = false;
    length = MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), nullptr, 0);
  }
  std::wstring wide(size_t(length), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), &wide[0], length);
  return wide;
}

std::string Narrow(const std::wstring& wide, UINT codePage, bool* ok) {
  *ok = true;
  if (wide.empty()) return std::string();
  BOOL usedDefault = FALSE;
  // WideCharToMultiByte fails for CP_UTF8 when given a used-default pointer, so it gets null there
  // and ok stays true.
  BOOL* usedDefaultPointer = codePage == CP_UTF8 ? nullptr : &usedDefault;
  int length = WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr,
                                   usedDefaultPointer);
  std::string narrow(size_t(length), '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), &narrow[0], length, nullptr,
                      usedDefaultPointer);
  if (usedDefault) *ok = false;
  return narrow;
}

}  // namespace

bool TerminalToSystem(const std::string& utf8, std::string* system) {
  bool wideOk, narrowOk;
  *system = Narrow(Wide(utf8, CP_UTF8, &wideOk), kSystemCodePage, &narrowOk);
  // The first flag catches malformed UTF-8, the second a character that code page 949 lacks.
  return wideOk && narrowOk;
}

std::string SystemToTerminal(const std::string& system) {
  bool ok;
  return Narrow(Wide(system, kSystemCodePage, &ok), CP_UTF8, &ok);
}

// Windows hands the command line over in UTF-16; paths and names alike are
// taken to code page 949, the form every profile function takes.
std::vector<Argument> ProgramArguments(int, char**) {
  std::vector<Argument> args;
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return args;
  for (int i = 1; i < count; ++i) {
    Argument arg;
    arg.text = Narrow(wide[i], kSystemCodePage, &arg.converted);
    arg.path = arg.text;
    args.push_back(arg);
  }
  // CommandLineToArgvW returns the array and its strings as one allocation, so one LocalFree
  // releases them all.
  LocalFree(wide);
  return args;
}

#else

namespace {

// Without replaceBad, the first bad sequence ends the loop and out keeps what was converted before
// it. With replaceBad, one input byte becomes '?' and conversion resumes at the next, so a lone
// lead byte at the end of the text adds a single '?'.
bool Convert(const char* to, const char* from, const std::string& text, std::string* out,
             bool replaceBad) {
  out->clear();
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  bool ok = true;
  std::string input = text;
  char* in = &input[0];
  size_t inLeft = input.size();
  char buffer[1024];
  while (inLeft > 0) {
    char* outPointer = buffer;
    size_t outLeft = sizeof buffer;
    size_t result = iconv(cd, &in, &inLeft, &outPointer, &outLeft);
    out->append(buffer, size_t(outPointer - buffer));
    // E2BIG only means the 1024-byte buffer is full; iconv has advanced in and inLeft, so the next
    // pass carries on from there.
    if (result == size_t(-1) && errno != E2BIG) {
      ok = false;
      if (!replaceBad) break;
      out->push_back('?');
      ++in;
      --inLeft;
    }
  }
  iconv_close(cd);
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

// Host paths are used as given; names are converted.
std::vector<Argument> ProgramArguments(int argc, char** argv) {
  std::vector<Argument> args;
  for (int i = 1; i < argc; ++i) {
    Argument arg;
    arg.path = argv[i];
    arg.converted = TerminalToSystem(argv[i], &arg.text);
    args.push_back(arg);
  }
  return args;
}

#endif

void WriteTerminal(bool error, const std::string& utf8) {
  FILE* stream = error ? stderr : stdout;
  std::fwrite(utf8.data(), 1, utf8.size(), stream);
  // Flushing after each write keeps messages on the two streams in the order they were issued.
  std::fflush(stream);
}

}  // namespace cli
}  // namespace cg
