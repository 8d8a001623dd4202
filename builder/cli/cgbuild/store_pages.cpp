#include "builder/cli/cgbuild/store_pages.h"

#include "settings/profile.h"

namespace cg {

void StorePages::LoadProject(const char* storePath, const char* projectId) {
  if (projectId && *projectId)
    fields.Load(projectId, storePath);
  else
    fields.ResetToDefaults();
}

void StorePages::SaveProject(const char* storePath, const char* projectId) {
  fields.Save(projectId, storePath);
}

bool StoreProjectSource::ReadValue(const std::string& key, std::string* value) {
  const char* file = store_.StorePath().c_str();
  const char* section = store_.ActiveId().c_str();
  // Records are the longest values: a shortcut record holds up to 1,560 bytes.
  char text[2048];
  if (!ReadText(section, key.c_str(), nullptr, text, sizeof text, file)) return false;
  *value = text;
  return true;
}

void StoreProjectSource::WriteValue(const std::string& key, const std::string& value) {
  WriteText(store_.ActiveId().c_str(), key.c_str(), value.c_str(), store_.StorePath().c_str());
  FlushStore(store_.StorePath().c_str());
  pages_.fields.SetText(key.c_str(), value);
}

}  // namespace cg
