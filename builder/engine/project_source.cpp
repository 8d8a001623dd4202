/*
 * Reads settings through a ProjectSource and falls back to the schema's default text. Flags are
 * read as integers, and integers as the number a text begins with.
 */
#include "builder/engine/project_source.h"

#include <stdlib.h>

#include "settings/schema.h"

namespace cg {

namespace {

const char* DefaultOf(const char* key) {
  const SettingKey* setting = FindSettingKey(key);
  return setting && setting->defaultText ? setting->defaultText : "";
}

// The leading signed decimal number of text after blanks, as the profile
// reader takes it; false when there is none.
bool LeadingNumber(const std::string& text, long* number) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // A sign needs a digit right after it: " -5x" gives -5, while "- 5" gives no number.
  size_t digits = i;
  if (digits < text.size() && (text[digits] == '-' || text[digits] == '+')) ++digits;
  if (digits >= text.size() || text[digits] < '0' || text[digits] > '9') return false;
  *number = strtol(text.c_str() + i, nullptr, 10);
  return true;
}

}  // namespace

std::string ReadSettingText(ProjectSource& project, const char* key) {
  std::string value;
  // A stored empty text counts as present and hides the default.
  if (project.ReadValue(key, &value)) return value;
  return DefaultOf(key);
}

long ReadSettingInteger(ProjectSource& project, const char* key) {
  std::string value;
  long number = 0;
  if (project.ReadValue(key, &value) && LeadingNumber(value, &number)) return number;
  // When the default has no number either, number keeps its 0.
  LeadingNumber(DefaultOf(key), &number);
  return number;
}

bool ReadSettingFlag(ProjectSource& project, const char* key) {
  return ReadSettingInteger(project, key) != 0;
}

}  // namespace cg
