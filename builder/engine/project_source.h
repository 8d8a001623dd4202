// The active project's settings as the build reads them: the project's
// section of the store, saved just before the build started.
#pragma once

#include <string>

namespace cg {

class ProjectSource {
 public:
  virtual ~ProjectSource() = default;
  // The stored text of a key of the active project; false when absent.
  virtual bool ReadValue(const std::string& key, std::string* value) = 0;
  // Writes a key of the active project at once (the program group name that
  // the shortcut step accepts as a default).
  virtual void WriteValue(const std::string& key, const std::string& value) = 0;
  // The active project's display name from the store's project list.
  virtual std::string DisplayName() = 0;
};

// Reads as the setting pages do: an absent key gives the key's default.
std::string ReadSettingText(ProjectSource& project, const char* key);
// Absent, blank or not beginning with a number gives the default.
long ReadSettingInteger(ProjectSource& project, const char* key);
bool ReadSettingFlag(ProjectSource& project, const char* key);

}  // namespace cg
