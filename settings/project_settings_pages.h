// Pages without a window: the settings of the active project held in a
// ProjectSettings, for the command-line builder and anything else that works
// on a store without the builder's window.
#pragma once

#include "settings/project_settings.h"
#include "settings/project_store.h"

namespace cg {

class ProjectSettingsPages : public ProjectPages {
 public:
  // Reads every page's keys from the project's section; without a project
  // every key shows its default.
  void LoadProject(const char* storePath, const char* projectId) override;
  void SaveProject(const char* storePath, const char* projectId) override;

  ProjectSettings& Settings() { return settings_; }
  const ProjectSettings& Settings() const { return settings_; }

 private:
  ProjectSettings settings_;
};

}  // namespace cg
