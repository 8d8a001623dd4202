/*
 * Judges names by Windows' rules without touching the disk, and builds block names. A name is
 * checked in three stages: its characters, its last character, then the part before the first dot
 * against the device names. Collisions within a folder are found by sorting indexes, so the names
 * themselves are never moved.
 */
#include "builder/engine/source_rules.h"

#include <string.h>

#include <algorithm>

#include "container/block_names.h"
#include "platform/path_rules.h"
#include "platform/text_rules.h"

namespace cg {

namespace {

// The part before the first dot, upper-cased (single-byte letters only).
std::string BaseUpper(const std::string& name) {
  std::string base = name.substr(0, name.find('.'));
  // "CON .txt" is the device too: Windows drops the blanks before the dot.
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (char& c : base) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  }
  return base;
}

}  // namespace

NameFault WindowsNameFault(const std::string& name) {
  for (size_t i = 0; i < name.size(); ++i) {
    unsigned char c = (unsigned char)name[i];
    // A lead byte at the very end has no trail byte and is checked like a single character.
    if (IsLeadByte949(name[i]) && i + 1 < name.size()) {
      ++i;  // a trail byte may be any value, a backslash's included
      continue;
    }
    if (c < 0x20 || c == 0x7F || strchr("\\/:*?\"<>|", c) != nullptr) return NameFault::kCharacter;
  }
  if (!name.empty() && (name.back() == '.' || name.back() == ' ')) return NameFault::kTrailing;
  std::string base = BaseUpper(name);
  static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL"};
  for (const char* device : kDevices) {
    if (base == device) return NameFault::kDeviceName;
  }
  // Exactly four characters with a digit from 1 to 9: "com1.txt" is a device, "COM10" and "COM0"
  // are not.
  if (base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) &&
      base[3] >= '1' && base[3] <= '9')
    return NameFault::kDeviceName;
  return NameFault::kNone;
}

std::vector<std::pair<size_t, size_t>> CaseCollisions(const std::vector<std::string>& names) {
  std::vector<size_t> order(names.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorting puts equal names side by side, and stability keeps them in listing order.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return CompareNoCase(names[a].c_str(), names[b].c_str()) < 0;
  });
  std::vector<std::pair<size_t, size_t>> pairs;
  // Neighbours alone are paired: "a", "b", "A" give (0, 2), and three equal names at 0, 1 and 2
  // give (0, 1) and (1, 2), not (0, 2).
  for (size_t i = 1; i < order.size(); ++i) {
    if (CompareNoCase(names[order[i - 1]].c_str(), names[order[i]].c_str()) == 0)
      pairs.emplace_back(std::min(order[i - 1], order[i]), std::max(order[i - 1], order[i]));
  }
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

std::string SourceBlockName(const std::string& relative, bool emptyFolder) {
  // The closing backslash tells an empty folder from a file of the same name.
  return std::string(kBlockSourcePrefix) + relative + (emptyFolder ? "\\" : "");
}

}  // namespace cg
