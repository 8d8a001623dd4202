/*
 * Holds one project's settings in memory, driven by the schema table kSettingKeys: values_ has one
 * entry per table index, while the four list kinds keep their records in lists_. Getters and
 * setters for single values look a key up by name and check its kind before they touch the entry.
 * Load and Save walk the pages, each page walks the table for its keys, and LoadKey or SaveKey
 * picks the reader or writer by kind.
 */
#include "settings/project_settings.h"

#include "settings/colour.h"
#include "settings/profile.h"
#include "settings/setting_lists.h"
#include "settings/setting_values.h"

namespace cg {

namespace {

// Gives -1 for a kind that is not a list. LoadKey and SaveKey use the slot unchecked in their
// default branch, so a new scalar kind needs a case of its own in both.
int ListSlot(ValueKind kind) {
  switch (kind) {
    case ValueKind::kShortcutList:
      return 0;
    case ValueKind::kOtherFileList:
      return 1;
    case ValueKind::kRegistryList:
      return 2;
    case ValueKind::kIniList:
      return 3;
    default:
      return -1;
  }
}

bool IsTextKind(ValueKind kind) {
  return kind == ValueKind::kText || kind == ValueKind::kVolumeSize;
}

bool IsNumberKind(ValueKind kind) {
  return kind == ValueKind::kInteger || kind == ValueKind::kCode || kind == ValueKind::kFlag ||
         kind == ValueKind::kColour;
}

}  // namespace

ProjectSettings::ProjectSettings() : values_(kSettingKeyCount) { ResetToDefaults(); }

void ProjectSettings::ResetToDefaults() {
  for (int i = 0; i < kSettingKeyCount; ++i) {
    const SettingKey& key = kSettingKeys[i];
    Value& value = values_[i];
    // Starts from a blank entry, so the font default below is not parsed over a font left from
    // another project.
    value = Value();
    if (IsTextKind(key.kind)) {
      value.text = key.defaultText;
    } else if (key.kind == ValueKind::kColour) {
      // Colour defaults are spelled as text in the table. IsNumberKind is also true for colours,
      // so this branch has to come before that one.
      value.number = static_cast<long>(ParseColour(key.defaultText));
    } else if (key.kind == ValueKind::kFontRecord) {
      ParseFontRecord(key.defaultText, &value.font);
    } else if (IsNumberKind(key.kind)) {
      value.number = DefaultNumber(key);
    }
  }
  for (std::vector<std::string>& list : lists_) list.clear();
}

// Turns a key name into its index in values_, by the distance of the found entry from the start of
// the table; -1 for an unknown name or another kind. A caller that accepts a single kind passes it
// twice.
int ProjectSettings::ScalarIndex(const char* key, ValueKind a, ValueKind b) const {
  const SettingKey* found = FindSettingKey(key);
  if (!found) return -1;
  if (found->kind != a && found->kind != b) return -1;
  return static_cast<int>(found - kSettingKeys);
}

// The reference points into values_, so it shows later changes to the key; for a refused name it
// points to a shared empty string that outlives the call.
const std::string& ProjectSettings::Text(const char* key) const {
  static const std::string kNone;
  int index = ScalarIndex(key, ValueKind::kText, ValueKind::kVolumeSize);
  return index < 0 ? kNone : values_[index].text;
}

// Checks the kind itself because four kinds hold numbers and ScalarIndex takes only two.
long ProjectSettings::Number(const char* key) const {
  const SettingKey* found = FindSettingKey(key);
  if (!found || !IsNumberKind(found->kind)) return 0;
  return values_[found - kSettingKeys].number;
}

const FontRecord& ProjectSettings::Font(const char* key) const {
  static const FontRecord kNone{};
  int index = ScalarIndex(key, ValueKind::kFontRecord, ValueKind::kFontRecord);
  return index < 0 ? kNone : values_[index].font;
}

const std::vector<std::string>& ProjectSettings::Records(ValueKind listKind) const {
  static const std::vector<std::string> kNone;
  int slot = ListSlot(listKind);
  return slot < 0 ? kNone : lists_[slot];
}

void ProjectSettings::SetText(const char* key, const std::string& value) {
  int index = ScalarIndex(key, ValueKind::kText, ValueKind::kVolumeSize);
  if (index >= 0) values_[index].text = value;
}

void ProjectSettings::SetNumber(const char* key, long value) {
  const SettingKey* found = FindSettingKey(key);
  if (!found || !IsNumberKind(found->kind)) return;
  // Any nonzero flag becomes 1: 5 is stored as 1.
  if (found->kind == ValueKind::kFlag) value = value != 0;
  values_[found - kSettingKeys].number = value;
}

void ProjectSettings::SetFont(const char* key, const FontRecord& font) {
  int index = ScalarIndex(key, ValueKind::kFontRecord, ValueKind::kFontRecord);
  if (index >= 0) values_[index].font = font;
}

std::vector<std::string>* ProjectSettings::MutableRecords(ValueKind listKind) {
  int slot = ListSlot(listKind);
  return slot < 0 ? nullptr : &lists_[slot];
}

void ProjectSettings::LoadKey(int index, const char* section, const char* file) {
  const SettingKey& key = kSettingKeys[index];
  Value& value = values_[index];
  switch (key.kind) {
    case ValueKind::kText:
    case ValueKind::kVolumeSize:
      value.text = ReadSettingText(section, key.name, file);
      break;
    case ValueKind::kInteger:
    case ValueKind::kCode:
    case ValueKind::kFlag:
    case ValueKind::kColour:
      value.number = ReadSettingNumber(section, key.name, file);
      break;
    case ValueKind::kFontRecord:
      ParseFontRecord(ReadSettingText(section, key.name, file).c_str(), &value.font);
      break;
    default:
      lists_[ListSlot(key.kind)] = LoadRecordList(section, key.name, file);
      break;
  }
}

void ProjectSettings::SaveKey(int index, const char* section, const char* file) const {
  const SettingKey& key = kSettingKeys[index];
  const Value& value = values_[index];
  switch (key.kind) {
    case ValueKind::kText:
    case ValueKind::kVolumeSize:
      WriteText(section, key.name, value.text.c_str(), file);
      break;
    case ValueKind::kInteger:
    case ValueKind::kCode:
      WriteInteger(section, key.name, value.number, file);
      break;
    case ValueKind::kFlag:
      WriteFlag(section, key.name, static_cast<int>(value.number), file);
      break;
    // A colour is held as a number but written in its text form, unlike integers and codes.
    case ValueKind::kColour: {
      char text[kColourTextSize];
      FormatColour(static_cast<uint32_t>(value.number), text);
      WriteText(section, key.name, text, file);
      break;
    }
    case ValueKind::kFontRecord: {
      char text[kFontRecordTextSize];
      FormatFontRecord(value.font, text);
      WriteText(section, key.name, text, file);
      break;
    }
    default:
      SaveRecordList(section, key.name, lists_[ListSlot(key.kind)], file);
      break;
  }
}

void ProjectSettings::LoadPage(SettingPage page, const char* section, const char* file) {
  for (int i = 0; i < kSettingKeyCount; ++i) {
    // The whole table is scanned, so the keys of a page need not be adjacent in it.
    if (kSettingKeys[i].page == page) LoadKey(i, section, file);
  }
}

void ProjectSettings::SavePage(SettingPage page, const char* section, const char* file) const {
  for (int i = 0; i < kSettingKeyCount; ++i) {
    if (kSettingKeys[i].page == page) SaveKey(i, section, file);
  }
}

void ProjectSettings::Load(const char* section, const char* file) {
  // The cast needs the SettingPage values to run from 0 without gaps; a page outside that range
  // would be left out.
  for (int page = 0; page < kSettingPageCount; ++page) {
    LoadPage(static_cast<SettingPage>(page), section, file);
  }
}

void ProjectSettings::Save(const char* section, const char* file) const {
  for (int page = 0; page < kSettingPageCount; ++page) {
    SavePage(static_cast<SettingPage>(page), section, file);
  }
}

}  // namespace cg
