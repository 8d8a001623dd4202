/*
 * Collects the install information in memory and then writes it out through the profile
 * operations. Values are kept raw in the ordered section list; the quote guard is applied when
 * Find hands one out, while Read returns it as given. Save replays the list into a new file and
 * reads it back, because the writes give no result to test.
 */
#include "builder/engine/install_info.h"

#include <stdio.h>

#include "builder/engine/build_files.h"
#include "platform/file_io.h"
#include "platform/path_rules_std.h"
#include "settings/profile.h"

namespace cg {

namespace {

// The text the profile write stores for a value.
std::string Guarded(const std::string& value) {
  std::string trimmed = TrimBlanks(value);
  // The blanks are dropped only when the guard applies: 'a' with blanks around it becomes "'a'",
  // while a lone quote character is returned as it came.
  if (trimmed.size() >= 2 && (trimmed[0] == '"' || trimmed[0] == '\'') &&
      trimmed.back() == trimmed[0])
    return "\"" + trimmed + "\"";
  return value;
}

}  // namespace

// Names match without regard to case. Writing a key again replaces its value in place, so it keeps
// its first position and spelling.
void InstallInfo::WriteText(const std::string& section, const std::string& key,
                            const std::string& value) {
  const std::string& stored = value;
  for (Section& existing : sections_) {
    if (!EqualNoCase(existing.name, section)) continue;
    for (auto& pair : existing.keys) {
      if (EqualNoCase(pair.first, key)) {
        pair.second = stored;
        return;
      }
    }
    existing.keys.emplace_back(key, stored);
    return;
  }
  sections_.push_back(Section{section, {{key, stored}}});
}

void InstallInfo::WriteInteger(const std::string& section, const std::string& key, long value) {
  // The longest 64-bit value takes 20 characters with its sign, so 32 bytes hold it and the
  // terminator.
  char text[32];
  snprintf(text, sizeof text, "%ld", value);
  WriteText(section, key, text);
}

void InstallInfo::WriteFlag(const std::string& section, const std::string& key, bool on) {
  WriteText(section, key, on ? "1" : "0");
}

// When the key is absent, *value is left untouched.
bool InstallInfo::Find(const std::string& section, const std::string& key,
                       std::string* value) const {
  for (const Section& existing : sections_) {
    if (!EqualNoCase(existing.name, section)) continue;
    for (const auto& pair : existing.keys) {
      if (EqualNoCase(pair.first, key)) {
        *value = Guarded(pair.second);
        return true;
      }
    }
  }
  return false;
}

// An absent key and an empty value both give an empty string; Find tells them apart.
std::string InstallInfo::Read(const std::string& section, const std::string& key) const {
  for (const Section& existing : sections_) {
    if (!EqualNoCase(existing.name, section)) continue;
    for (const auto& pair : existing.keys)
      if (EqualNoCase(pair.first, key)) return pair.second;
  }
  return std::string();
}

bool InstallInfo::Save(const std::string& path) const {
  // Key by key through the profile operations, in the order the build wrote
  // them, so the file is exactly what the system's profile functions make.
  FileHandle file = FileCreate(path.c_str());
  if (file == kNoFile) return false;
  FileClose(file);
  // The namespace is spelled out because the plain name would find this class's own WriteText.
  for (const Section& section : sections_)
    for (const auto& pair : section.keys)
      cg::WriteText(section.name.c_str(), pair.first.c_str(), pair.second.c_str(), path.c_str());
  FlushStore(path.c_str());
  // The profile writes report nothing; what was meant to be there must be.
  for (const Section& section : sections_) {
    for (const auto& pair : section.keys) {
      // At most 2047 characters are compared, so the tail of a longer value is not checked.
      char value[2048];
      if (!ReadText(section.name.c_str(), pair.first.c_str(), nullptr, value, sizeof value,
                    path.c_str()) ||
          pair.second.compare(0, sizeof value - 1, value) != 0)
        return false;
    }
  }
  return true;
}

}  // namespace cg
