// The active project of the builder's store as the build reads it: the
// project's section, saved just before the build started.
#pragma once

#include "builder/engine/project_source.h"
#include "settings/project_store.h"

namespace cg {
namespace ui {

class ActiveProjectSource : public ProjectSource {
 public:
  explicit ActiveProjectSource(ProjectStore& store) : store_(store) {}
  bool ReadValue(const std::string& key, std::string* value) override;
  void WriteValue(const std::string& key, const std::string& value) override;
  std::string DisplayName() override { return store_.ActiveName(); }

 private:
  ProjectStore& store_;
};

}  // namespace ui
}  // namespace cg
