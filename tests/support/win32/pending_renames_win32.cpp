/*
 * Saves the registry value that lists pending renames on construction and writes it back on
 * destruction, so changes made between the two are undone. The saved copy is kept as raw bytes,
 * while HasPair reads the current value afresh through Strings on each call. A test therefore
 * creates the object before the action it examines.
 */
#include "tests/support/win32/pending_renames.h"

#include <stdio.h>
#include <string.h>

namespace cg {

namespace {

const char kSessionManager[] = "System\\CurrentControlSet\\Control\\Session Manager";
const char kPending[] = "PendingFileRenameOperations";

}  // namespace

PendingRenames::PendingRenames() {
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSessionManager, 0, KEY_QUERY_VALUE, &key)) return;
  DWORD size = 0;
  // With no buffer the call only reports the size, which then sizes saved_ for the real read.
  hadValue_ = RegQueryValueExA(key, kPending, nullptr, nullptr, nullptr, &size) == 0;
  if (hadValue_) {
    saved_.resize(size);
    RegQueryValueExA(key, kPending, nullptr, nullptr, saved_.data(), &size);
  }
  RegCloseKey(key);
}

PendingRenames::~PendingRenames() {
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSessionManager, 0, KEY_SET_VALUE, &key)) return;
  // The bytes go back unparsed, so empty strings inside the list survive.
  if (hadValue_)
    RegSetValueExA(key, kPending, 0, REG_MULTI_SZ, saved_.data(),
                   static_cast<DWORD>(saved_.size()));
  else
    RegDeleteValueA(key, kPending);
  RegCloseKey(key);
}

std::vector<std::string> PendingRenames::Strings() const {
  std::vector<std::string> strings;
  HKEY key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSessionManager, 0, KEY_QUERY_VALUE, &key)) return strings;
  DWORD size = 0;
  if (RegQueryValueExA(key, kPending, nullptr, nullptr, nullptr, &size) == 0) {
    // Two extra zero bytes end the last string even if the stored data lacks its terminator.
    std::vector<char> data(size + 2, 0);
    RegQueryValueExA(key, kPending, nullptr, nullptr, reinterpret_cast<BYTE*>(data.data()), &size);
    // A pair may hold an empty target, so the list is read by its size,
    // not up to the first empty string.
    size_t at = 0;
    while (at < size) {
      std::string s = data.data() + at;
      strings.push_back(s);
      // Steps over the string and its null. The eight bytes "a\0\0b\0c\0\0" give a, empty, b, c
      // and a last empty string.
      at += s.size() + 1;
    }
  }
  RegCloseKey(key);
  return strings;
}

bool PendingRenames::HasPair(const std::string& source, const std::string& target) const {
  std::vector<std::string> s = Strings();
  // Written as i + 1 < size because size - 1 would wrap around for an empty list. Whole strings
  // are compared, so the caller gives paths just as the list stores them, with any prefix.
  for (size_t i = 0; i + 1 < s.size(); ++i)
    if (_stricmp(s[i].c_str(), source.c_str()) == 0 &&
        _stricmp(s[i + 1].c_str(), target.c_str()) == 0)
      return true;
  return false;
}

}  // namespace cg
