/*
 * Keeps one page's settings in memory: Load fills a scalar map and a list map from the project,
 * field access by control number works on the scalar map, and Save writes back the keys the schema
 * table assigns to this page. Defaults are applied when reading a field or saving, not when
 * loading.
 */
#include "builder/ui/frame/stored_keys_page.h"

#include "builder/engine/page_fields.h"
#include "settings/profile.h"
#include "settings/setting_lists.h"

namespace cg {
namespace ui {

void StoredKeysPage::Load(const ProjectSection& section) {
  // Cleared before the project test, so without an active project nothing of the previous one
  // remains.
  values_.clear();
  lists_.clear();
  if (!section.projectId[0]) return;
  for (int i = 0; i < kSettingKeyCount; ++i) {
    const SettingKey& key = kSettingKeys[i];
    if (key.page != page_) continue;
    if (IsListKind(key.kind)) {
      lists_[key.name] = LoadRecordList(section.projectId, key.name, section.storePath);
      continue;
    }
    std::string value;
    // A failed read leaves no entry, which keeps a missing key distinct from one stored as empty
    // text.
    if (ReadWholeText(section.projectId, key.name, section.storePath, &value))
      values_[key.name] = value;
  }
}

void StoredKeysPage::Save(const ProjectSection& section) {
  if (!section.projectId[0]) return;
  for (int i = 0; i < kSettingKeyCount; ++i) {
    const SettingKey& key = kSettingKeys[i];
    if (key.page != page_) continue;
    if (IsListKind(key.kind)) {
      // Indexing creates an empty list for a stem that has none, so the save still goes through.
      SaveRecordList(section.projectId, key.name, lists_[key.name], section.storePath);
      continue;
    }
    auto value = values_.find(key.name);
    // A stored empty text wins over the default, which applies only when the key has no entry.
    const char* text = value != values_.end() ? value->second.c_str() : key.defaultText;
    WriteText(section.projectId, key.name, text ? text : "", section.storePath);
  }
}

std::string StoredKeysPage::ReadField(int control) const {
  const char* key = PageFieldKey(page_, control);
  if (!key) return std::string();
  auto value = values_.find(key);
  if (value != values_.end()) return value->second;
  const SettingKey* setting = FindSettingKey(key);
  return setting && setting->defaultText ? setting->defaultText : "";
}

void StoredKeysPage::WriteField(int control, const std::string& text) {
  // Changes only the map; the text reaches the project at the next Save.
  if (const char* key = PageFieldKey(page_, control)) values_[key] = text;
}

}  // namespace ui
}  // namespace cg
