/*
 * Keeps sections of key and value pairs in memory and turns them into the text of an ini file.
 * Integers and flags become text and go through WriteText, which replaces a key's value in place
 * or appends the key, so the output follows the order of first writing. Names match without regard
 * to case, and the first spelling stays. Read looks a value up through Find and takes off one pair
 * of quotes, the counterpart of the pair WriteText may add. Nothing reaches the disk before Save.
 */
#include "builder/build/install_info.h"

#include <stdio.h>

#include "builder/build/build_files.h"
#include "builder/build/build_paths.h"
#include "platform/file_io.h"

namespace cg {

void InstallInfo::WriteText(const std::string& section, const std::string& key,
                            const std::string& value) {
  std::string stored = value;
  std::string trimmed = build::TrimBlanks(value);
  // Reading strips one pair of quotes, so a value that has its own gets another: 'a' is stored as
  // "'a'" and reads back as 'a'. Blanks outside the quotes are dropped.
  if (trimmed.size() >= 2 && (trimmed[0] == '"' || trimmed[0] == '\'') &&
      trimmed.back() == trimmed[0])
    stored = "\"" + trimmed + "\"";
  for (Section& existing : sections_) {
    if (!build::EqualNoCase(existing.name, section)) continue;
    for (auto& pair : existing.keys) {
      if (build::EqualNoCase(pair.first, key)) {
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
  char text[32];
  snprintf(text, sizeof text, "%ld", value);
  WriteText(section, key, text);
}

void InstallInfo::WriteFlag(const std::string& section, const std::string& key, bool on) {
  WriteText(section, key, on ? "1" : "0");
}

// Gives the value as stored, added quotes included. The result tells a missing key from an empty
// value, which Read does not.
bool InstallInfo::Find(const std::string& section, const std::string& key,
                       std::string* value) const {
  for (const Section& existing : sections_) {
    if (!build::EqualNoCase(existing.name, section)) continue;
    for (const auto& pair : existing.keys) {
      if (build::EqualNoCase(pair.first, key)) {
        *value = pair.second;
        return true;
      }
    }
  }
  return false;
}

std::string InstallInfo::Read(const std::string& section, const std::string& key) const {
  std::string value;
  if (!Find(section, key, &value)) return std::string();
  value = build::TrimBlanks(value);
  // The length test leaves a single quote character alone, since it would otherwise match itself
  // as both ends.
  if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
    value = value.substr(1, value.size() - 2);
  return value;
}

std::string InstallInfo::Render() const {
  std::string text;
  for (size_t i = 0; i < sections_.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += "[" + sections_[i].name + "]\r\n";
    for (const auto& pair : sections_[i].keys) text += pair.first + "=" + pair.second + "\r\n";
  }
  return text;
}

bool InstallInfo::Save(const std::string& path) const {
  // STAND-IN until settings/profile.h is in the tree: the file is written in
  // one piece in the layout the profile functions give a new file.
  FileHandle file = FileCreate(path.c_str());
  if (file == kNoFile) return false;
  std::string text = Render();
  bool ok = FileWrite(file, text.data(), static_cast<uint32_t>(text.size())) == 0;
  // The file is closed after a failed write too, before the result is returned.
  FileClose(file);
  return ok;
}

}  // namespace cg
