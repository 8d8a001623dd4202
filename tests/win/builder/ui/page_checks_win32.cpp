/*
 * Looks at what lies outside a page's controls: files on disk, a store section's raw lines, and
 * conditions another thread brings about. All waiting goes through one polling loop with a
 * deadline.
 */
#include "tests/win/builder/ui/page_checks.h"

#include <sstream>

#include "tests/support/win32/text_files.h"
#include "tests/support/win32/wizard_driver.h"

namespace cg::test {

bool FileThere(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<std::string> SectionLines(const std::string& store, const std::string& section) {
  // Null names make Windows flush its cached profile, so the direct read below sees what the
  // profile functions wrote.
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, store.c_str());
  std::istringstream in(ReadTextFile(store));
  std::vector<std::string> lines;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') {
      inside = line == "[" + section + "]";
      continue;
    }
    if (inside && !line.empty()) lines.push_back(line);
  }
  return lines;
}

bool WaitFor(const std::function<bool()>& check, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  while (!check()) {
    // The unsigned difference stays right when the tick count wraps to 0.
    if (GetTickCount() - start > timeoutMs) return false;
    Sleep(20);
  }
  return true;
}

HWND WaitForOwnDialog(DWORD timeoutMs) {
  HWND found = nullptr;
  WaitFor([&] { return (found = FindPage(GetCurrentProcessId())) != nullptr; }, timeoutMs);
  return found;
}

}  // namespace cg::test
