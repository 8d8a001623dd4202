/*
 * Turns the C: drive and a list of registry trees into two sets of text lines, and compares two
 * such snapshots line by line. TakePrefixSnapshot fills the sets through ListFolder and ListKey,
 * which call themselves for each level down; SnapshotDifferences then works from the lines alone.
 * What counts as a change is decided by what is packed into a line, so a changed file or value
 * shows as one line gone and one added.
 */
#include "tests/support/win32/prefix_snapshot.h"

#include <stdio.h>
#include <windows.h>

#include <algorithm>
#include <iterator>

namespace cg::test {

namespace {

std::string Lower(std::string text) {
  if (!text.empty()) CharLowerBuffA(&text[0], static_cast<DWORD>(text.size()));
  return text;
}

// Matches the folder itself and everything below it, ignoring case. The backslash added to the
// prefix keeps siblings out: skipping C:\Temp covers C:\temp\a.txt but not C:\Temp2.
bool Skipped(const std::string& path, const std::vector<std::string>& skip) {
  std::string lower = Lower(path);
  for (const std::string& folder : skip) {
    std::string prefix = Lower(folder);
    while (!prefix.empty() && prefix.back() == '\\') prefix.pop_back();
    if (lower == prefix || lower.rfind(prefix + "\\", 0) == 0) return true;
  }
  return false;
}

void ListFolder(const std::string& folder, const std::vector<std::string>& skip,
                std::set<std::string>* out) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    std::string path = folder + "\\" + name;
    if (Skipped(path, skip)) continue;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      // The ending backslash marks a folder. Its line holds no attributes, so only its coming or
      // going makes a difference.
      out->insert(path + "\\");
      ListFolder(path, skip, out);
    } else {
      // A file of 12 bytes with attributes 32 gives C:\a.txt|12|32; times and contents are not
      // part of the line.
      out->insert(path + "|" + std::to_string(found.nFileSizeLow) + "|" +
                  std::to_string(found.dwFileAttributes));
    }
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

std::string Hex(const BYTE* data, DWORD size) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  for (DWORD i = 0; i < size; ++i) {
    text += kDigits[data[i] >> 4];
    text += kDigits[data[i] & 15];
  }
  return text;
}

void ListKey(HKEY root, const std::string& rootName, const std::string& subkey,
             std::set<std::string>* out, int depth) {
  HKEY key;
  if (RegOpenKeyExA(root, subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  std::string here = rootName + "\\" + subkey;
  out->insert(here);
  std::vector<char> name(16384);
  std::vector<BYTE> data(1 << 16);
  for (DWORD i = 0;; ++i) {
    // Both sizes are in-out: the call overwrites them with the lengths it found, so they go back
    // to the full buffer size before each value.
    DWORD nameSize = static_cast<DWORD>(name.size());
    DWORD type = 0;
    DWORD dataSize = static_cast<DWORD>(data.size());
    LONG result =
        RegEnumValueA(key, i, name.data(), &nameSize, nullptr, &type, data.data(), &dataSize);
    if (result == ERROR_NO_MORE_ITEMS) break;
    if (result != ERROR_SUCCESS) continue;
    // A REG_DWORD of 1 named Run under HKLM\X becomes HKLM\X:Run=4:01000000, the data bytes in
    // stored order.
    out->insert(here + ":" + std::string(name.data(), nameSize) + "=" + std::to_string(type) + ":" +
                Hex(data.data(), dataSize));
  }
  // The key and its values are already recorded here, so the limit only stops the descent: keys
  // down to 40 levels below the starting one are listed.
  if (depth < 40) {
    std::vector<std::string> children;
    for (DWORD i = 0;; ++i) {
      DWORD nameSize = static_cast<DWORD>(name.size());
      if (RegEnumKeyExA(key, i, name.data(), &nameSize, nullptr, nullptr, nullptr, nullptr) !=
          ERROR_SUCCESS)
        break;
      children.push_back(std::string(name.data(), nameSize));
    }
    for (const std::string& child : children)
      ListKey(root, rootName, subkey.empty() ? child : subkey + "\\" + child, out, depth + 1);
  }
  RegCloseKey(key);
}

}  // namespace

std::vector<RegistryTree> InstallationRegistryTrees(const std::string& testsKey) {
  return {{HKEY_LOCAL_MACHINE, "HKLM", "Software\\Microsoft\\Windows\\CurrentVersion"},
          {HKEY_LOCAL_MACHINE, "HKLM", "System\\CurrentControlSet\\Control\\Session Manager"},
          {HKEY_LOCAL_MACHINE, "HKLM", "Software\\" + testsKey},
          {HKEY_CURRENT_USER, "HKCU", "Software\\" + testsKey},
          {HKEY_CLASSES_ROOT, "HKCR", testsKey}};
}

PrefixSnapshot TakePrefixSnapshot(const std::vector<std::string>& skipFolders,
                                  const std::vector<RegistryTree>& trees) {
  PrefixSnapshot snapshot;
  ListFolder("C:", skipFolders, &snapshot.files);
  for (const RegistryTree& tree : trees)
    ListKey(static_cast<HKEY>(tree.root), tree.rootName, tree.subkey, &snapshot.registry, 0);
  return snapshot;
}

std::vector<std::string> SnapshotDifferences(const PrefixSnapshot& before,
                                             const PrefixSnapshot& after) {
  std::vector<std::string> lines;
  auto compare = [&lines](const std::set<std::string>& a, const std::set<std::string>& b) {
    std::vector<std::string> gone, added;
    // set_difference needs sorted input, which std::set gives. A file grown from 12 to 15 bytes
    // yields "- C:\a.txt|12|32" and "+ C:\a.txt|15|32".
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(gone));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(added));
    for (const std::string& line : gone) lines.push_back("- " + line);
    for (const std::string& line : added) lines.push_back("+ " + line);
  };
  compare(before.files, after.files);
  compare(before.registry, after.registry);
  return lines;
}

}  // namespace cg::test
