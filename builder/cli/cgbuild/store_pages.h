// The project store seen by cgbuild: the store file stands in for the
// window's page fields, and the build reads the saved project from it.
#pragma once

#include <string>

#include "builder/engine/project_source.h"
#include "settings/project_settings.h"
#include "settings/project_store.h"

namespace cg {

// The nine pages as one settings object: loaded from and saved to the
// store at the store's load and save points, like the window's pages.
class StorePages : public ProjectPages {
 public:
  void LoadProject(const char* storePath, const char* projectId) override;
  void SaveProject(const char* storePath, const char* projectId) override;
  ProjectSettings fields;
};

// The active project's section of the store, read key by key.
class StoreProjectSource : public ProjectSource {
 public:
  StoreProjectSource(ProjectStore& store, StorePages& pages) : store_(store), pages_(pages) {}
  bool ReadValue(const std::string& key, std::string* value) override;
  // Written at once, and into the page fields so a later save keeps it.
  void WriteValue(const std::string& key, const std::string& value) override;
  std::string DisplayName() override { return store_.ActiveName(); }

 private:
  ProjectStore& store_;
  StorePages& pages_;
};

}  // namespace cg
