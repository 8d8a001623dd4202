// Terminal texts on Windows: through UTF-16 with the system's converters.
#include <stdio.h>
#include <windows.h>

#include "platform/terminal_text.h"

namespace cg {

namespace {

const UINT kSystemCodePage = 949;

// The C runtime's own split of the command line in UTF-16, by the rules
// that give main its argv. Taken from msvcrt rather than shell32: shell32
// is no DLL a console tool should load (it brings the whole window system
// and what that imports with it).
extern "C" int __cdecl __wgetmainargs(int* count, wchar_t*** arguments, wchar_t*** environment,
                                      int expandWildcards, int* startInfo);

bool Wide(const std::string& text, UINT codePage, std::wstring* wide) {
  wide->clear();
  if (text.empty()) return true;
  int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), (int)text.size(),
                                   nullptr, 0);
  bool ok = length > 0;
  DWORD flags = ok ? MB_ERR_INVALID_CHARS : 0;
  if (!ok) length = MultiByteToWideChar(codePage, 0, text.data(), (int)text.size(), nullptr, 0);
  if (length <= 0) return false;
  wide->resize((size_t)length);
  MultiByteToWideChar(codePage, flags, text.data(), (int)text.size(), &(*wide)[0], length);
  return ok;
}

bool Narrow(const std::wstring& wide, UINT codePage, std::string* narrow) {
  narrow->clear();
  if (wide.empty()) return true;
  BOOL usedDefault = FALSE;
  BOOL* usedDefaultPointer = codePage == CP_UTF8 ? nullptr : &usedDefault;
  int length = WideCharToMultiByte(codePage, 0, wide.data(), (int)wide.size(), nullptr, 0,
                                   codePage == CP_UTF8 ? nullptr : "?", usedDefaultPointer);
  if (length <= 0) return false;
  narrow->resize((size_t)length);
  WideCharToMultiByte(codePage, 0, wide.data(), (int)wide.size(), &(*narrow)[0], length,
                      codePage == CP_UTF8 ? nullptr : "?", usedDefaultPointer);
  return !usedDefault;
}

}  // namespace

bool TerminalToSystem(const std::string& utf8, std::string* system) {
  std::wstring wide;
  if (!Wide(utf8, CP_UTF8, &wide) || !Narrow(wide, kSystemCodePage, system)) {
    system->clear();
    return false;
  }
  return true;
}

std::string SystemToTerminal(const std::string& system) {
  // Character by character, so that one bad byte costs only itself.
  std::string utf8;
  size_t i = 0;
  while (i < system.size()) {
    unsigned char c = (unsigned char)system[i];
    if (c < 0x80) {
      utf8 += (char)c;
      ++i;
      continue;
    }
    std::wstring wide;
    std::string piece;
    if (i + 1 < system.size() && Wide(system.substr(i, 2), kSystemCodePage, &wide) &&
        wide.size() == 1 && Narrow(wide, CP_UTF8, &piece)) {
      utf8 += piece;
      i += 2;
    } else {
      utf8 += '?';
      ++i;
    }
  }
  return utf8;
}

// Windows hands the command line over in UTF-16; arguments become code page
// 949 texts and are already Windows paths.
std::vector<Argument> ProgramArguments(int, char**) {
  std::vector<Argument> args;
  int count = 0;
  wchar_t** wide = nullptr;
  wchar_t** environment = nullptr;
  int newMode = 0;  // the C runtime's start-up record: heap allocations keep their default
  if (__wgetmainargs(&count, &wide, &environment, 0, &newMode) < 0 || wide == nullptr) return args;
  for (int i = 1; i < count; ++i) {
    Argument arg;
    arg.converted = Narrow(wide[i], kSystemCodePage, &arg.text);
    if (arg.converted) arg.path = arg.text;
    args.push_back(arg);
  }
  // The runtime keeps the array for the whole process, as it does argv.
  return args;
}

void WriteTerminal(bool error, const std::string& utf8) {
  FILE* stream = error ? stderr : stdout;
  fwrite(utf8.data(), 1, utf8.size(), stream);
  fflush(stream);
}

}  // namespace cg
