/*
 * Maps the build's keys onto the store's file, with the active project's id as section, looked up
 * at each call.
 */
#include "builder/ui/build/active_project_source.h"

#include "settings/profile.h"
#include "settings/setting_lists.h"

namespace cg {
namespace ui {

bool ActiveProjectSource::ReadValue(const std::string& key, std::string* value) {
  return ReadWholeText(store_.ActiveId().c_str(), key.c_str(), store_.StorePath().c_str(), value);
}

void ActiveProjectSource::WriteValue(const std::string& key, const std::string& value) {
  WriteText(store_.ActiveId().c_str(), key.c_str(), value.c_str(), store_.StorePath().c_str());
  // Flushed after every single write, not once per build.
  FlushStore(store_.StorePath().c_str());
}

}  // namespace ui
}  // namespace cg
