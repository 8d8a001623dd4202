// The project store seen by cgbuild: the store file stands in for the
// window's page fields, and the build reads the saved project from it.
//
// The store is the author's input. cgbuild writes into it only the values
// the author accepted during the build (as the window puts accepted
// defaults into its fields), never the other keys of the project, and only
// a store it read whole and found to be one of ours.
#pragma once

#include <map>
#include <string>

#include "builder/engine/project_source.h"
#include "settings/project_settings.h"
#include "settings/project_store.h"

namespace cg {

// The project a run builds: its store, id and display name.
struct StoreProject {
  std::string path;
  std::string id;
  std::string name;
};

enum class StoreCheck {
  kOurs,
  kMissing,
  kUnreadable,  // cannot be read, or larger than a profile file can be
  kNotOurs,     // no [Project] section, or not a text of single bytes (UTF-16, binary)
};

// Reads the whole store once and tells whether cgbuild may use it.
StoreCheck CheckStore(const std::string& path);

// Reads the project named (case ignored), or the active one when name is
// empty; false when there is none.
bool FindStoreProject(const std::string& path, const std::string& name, StoreProject* project);

// The nine pages as one settings object, loaded from the store like the
// window's pages. Saving writes back only what the author accepted.
class StorePages : public ProjectPages {
 public:
  void LoadProject(const char* storePath, const char* projectId) override;
  // Writes the accepted values into the project's section, then forgets them.
  void SaveProject(const char* storePath, const char* projectId) override;
  // A value the author accepted (a default offered by the build, or what
  // the folder rule put into the fields): in the fields now, and into the
  // store at the next save.
  void Accept(const std::string& key, const std::string& value);
  ProjectSettings fields;

 private:
  std::map<std::string, std::string> accepted_;
};

// The project's section of the store, read key by key.
class StoreProjectSource : public ProjectSource {
 public:
  StoreProjectSource(const StoreProject& project, StorePages& pages)
      : project_(project), pages_(pages) {}
  bool ReadValue(const std::string& key, std::string* value) override;
  // Written at once, and into the page fields so a later save keeps it.
  void WriteValue(const std::string& key, const std::string& value) override;
  std::string DisplayName() override { return project_.name; }

 private:
  const StoreProject& project_;
  StorePages& pages_;
};

}  // namespace cg
