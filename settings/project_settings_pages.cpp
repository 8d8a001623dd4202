/*
 * Loads and saves the active project's settings through settings_; with an empty project id,
 * loading restores the defaults and saving does nothing.
 */
#include "settings/project_settings_pages.h"

namespace cg {

void ProjectSettingsPages::LoadProject(const char* storePath, const char* projectId) {
  if (!projectId[0]) {
    settings_.ResetToDefaults();
    return;
  }
  settings_.Load(projectId, storePath);
}

void ProjectSettingsPages::SaveProject(const char* storePath, const char* projectId) {
  if (projectId[0]) settings_.Save(projectId, storePath);
}

}  // namespace cg
