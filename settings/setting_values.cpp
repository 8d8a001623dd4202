/*
 * Reads one setting by looking its key up in the table, which supplies the default and, for
 * numbers, the way to parse.
 */
#include "settings/setting_values.h"

#include "settings/colour.h"
#include "settings/profile.h"
#include "settings/record_limits.h"
#include "settings/schema.h"

namespace cg {

std::string ReadSettingText(const char* section, const char* key, const char* file) {
  const SettingKey* found = FindSettingKey(key);
  if (!found) return std::string();
  char value[kTextSize];
  // The lookup skips the list rows, so the default is not null here.
  ReadText(section, key, found->defaultText, value, sizeof(value), file);
  return value;
}

long ReadSettingNumber(const char* section, const char* key, const char* file) {
  const SettingKey* found = FindSettingKey(key);
  if (!found) return 0;
  switch (found->kind) {
    case ValueKind::kInteger:
    case ValueKind::kCode:
      return ReadInteger(section, key, DefaultNumber(*found), file);
    case ValueKind::kFlag:
      return ReadFlag(section, key, static_cast<int>(DefaultNumber(*found)), file);
    case ValueKind::kColour:
      // Goes through the text because the default is hexadecimal too; DefaultNumber would read
      // "ff8000" as 0.
      return static_cast<long>(ParseColour(ReadSettingText(section, key, file).c_str()));
    default:
      return 0;
  }
}

}  // namespace cg
