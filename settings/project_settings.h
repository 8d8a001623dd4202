// Every setting of one project held in memory, read from and written to the
// project's section key by key as the schema table says. The builder without
// a window and the tests use it in place of the nine pages; each page loads
// and saves exactly its own keys, in the table's order.
#pragma once

#include <string>
#include <vector>

#include "settings/font_record.h"
#include "settings/schema.h"

namespace cg {

class ProjectSettings {
 public:
  // Every key at its default, every list empty: what a new project shows.
  ProjectSettings();
  void ResetToDefaults();

  // Text and Volume size keys. Unknown names read as the empty text.
  const std::string& Text(const char* key) const;
  // Integer, Code, Flag (0 or 1) and Colour keys. Unknown names read as 0.
  long Number(const char* key) const;
  // Font record keys.
  const FontRecord& Font(const char* key) const;
  // The records of a list kind, in list order.
  const std::vector<std::string>& Records(ValueKind listKind) const;

  // Setters ignore names that are not keys of the right kind. A Flag is
  // stored as 0 or 1.
  void SetText(const char* key, const std::string& value);
  void SetNumber(const char* key, long value);
  void SetFont(const char* key, const FontRecord& font);
  std::vector<std::string>* MutableRecords(ValueKind listKind);

  // Reads the keys of one page from section of file; absent keys take their
  // defaults. A font record is read over the font held so far, as the page
  // keeps its fonts between projects.
  void LoadPage(SettingPage page, const char* section, const char* file);
  // Writes every key of one page, the empty ones too; lists renumbered from 1.
  void SavePage(SettingPage page, const char* section, const char* file) const;
  // All nine pages in page order.
  void Load(const char* section, const char* file);
  void Save(const char* section, const char* file) const;

 private:
  struct Value {
    std::string text;
    long number = 0;
    FontRecord font{};
  };
  int ScalarIndex(const char* key, ValueKind a, ValueKind b) const;
  void LoadKey(int index, const char* section, const char* file);
  void SaveKey(int index, const char* section, const char* file) const;

  std::vector<Value> values_;  // by index in kSettingKeys
  std::vector<std::string> lists_[4];
};

}  // namespace cg
