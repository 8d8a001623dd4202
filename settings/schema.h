// The keys of a project section: name, kind of value, default and the page
// that owns the key, in the order the pages save them (page order, then each
// page's own order). The pages, the build and the project manager all work
// from this one table.
#pragma once

namespace cg {

// The nine setting pages in tab order; the number is the page index that
// points the main window at a faulty field.
enum SettingPage {
  kGeneralPage = 0,
  kWindowPage = 1,
  kInfoPage = 2,
  kShortcutsPage = 3,
  kOtherFilesPage = 4,
  kRegistryPage = 5,
  kIniPage = 6,
  kRunPage = 7,
  kUninstallPage = 8,
  kSettingPageCount = 9,
};

enum class ValueKind {
  kText,           // as entered, at most 259 characters; present-but-empty stays empty
  kInteger,        // "%ld"; absent, blank or non-numeric reads as the default
  kFlag,           // "1" or "0"; any non-zero number is on
  kCode,           // an integer with a fixed meaning per value
  kColour,         // "%06lx" of 0x00BBGGRR
  kFontRecord,     // fifteen fields, settings/font_record.h
  kVolumeSize,     // text, settings/volume_size.h
  kShortcutList,   // Shortcut1, Shortcut2, ... records
  kOtherFileList,  // MiscFile1, ...
  kRegistryList,   // Registry1, ...
  kIniList,        // Ini1, ...
};

struct SettingKey {
  // The key; for the four lists the stem of the numbered keys.
  const char* name;
  ValueKind kind;
  // The value a reader uses when the key is absent, in its stored form; null
  // for the lists, which are empty then.
  const char* defaultText;
  SettingPage page;
};

extern const SettingKey kSettingKeys[];
extern const int kSettingKeyCount;

// Nonzero for the four list kinds.
int IsListKind(ValueKind kind);
// The scalar key of that name (exact case), or null. A list stem that is also
// a switch key ("Shortcut") finds the switch.
const SettingKey* FindSettingKey(const char* name);
// The entry of a list kind, or null for other kinds.
const SettingKey* FindListKey(ValueKind kind);
// The default of an Integer, Flag or Code key as a number.
long DefaultNumber(const SettingKey& key);

}  // namespace cg
