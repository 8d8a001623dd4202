// The list records of the install information file as the runtime reads
// them: the numbered keys of [Shortcut], [MiscFile], [Registry] and [Ini]
// (settings/install_info_keys.h). Their read sizes are in
// settings/record_limits.h: a longer record is read only that far.
#pragma once

#include "runtime/rules/record_fields.h"
#include "settings/record_limits.h"

namespace cg {

struct ShortcutRecord {
  RecordField name;
  RecordField target;
  RecordField location;
  RecordField workingFolder;
  RecordField iconFile;
  RecordField arguments;  // the rest of the record, commas included
};

// What to do with an other file that already exists.
enum class OverwriteRule { kAsk, kWhenNewer, kAlways, kNever };

struct MiscFileRecord {
  RecordField destination;  // may hold folder reserved words and commas
  OverwriteRule overwrite;
  // 0 ask, 1 delete, 2 leave. Every other code leaves the file too and is
  // read as 2, so the uninstall record's entry stays short.
  int uninstallCode;
  int shared;
  int registerServer;
  int registerTypeLibrary;
};

enum class RegistryValueKind { kKeyOnly, kString, kDword, kBinary };

struct RegistryRecord {
  int keepExisting;
  int keepAtUninstall;
  int rootCode;          // 0 HKCR, 1 HKCU, 2 HKLM, 3 HKU; -1 for any other text
  RecordField rootText;  // the root code as stored, recorded for the uninstaller
  RecordField subkey;
  RecordField valueName;
  RegistryValueKind kind;
  RecordField value;  // the rest of the record, commas included
};

struct IniRecord {
  int keepExisting;
  int keepAtUninstall;
  RecordField file;
  RecordField section;
  RecordField key;
  RecordField value;  // the rest of the record, commas included
};

// Each parse returns how the split went; a record with fewer fields than its
// kind has leaves the missing ones empty (codes 0, flags off), and the
// caller decides whether a cut field makes the item unusable.
FieldSplit ParseShortcutRecord(const char* record, ShortcutRecord* out);
FieldSplit ParseMiscFileRecord(const char* record, MiscFileRecord* out);
FieldSplit ParseRegistryRecord(const char* record, RegistryRecord* out);
FieldSplit ParseIniRecord(const char* record, IniRecord* out);

// A switch field is on only when it is exactly "1".
int IsOnFlag(const char* field);
// The registry root code 0 to 3 of a field, or -1.
int RootCodeOfField(const char* field);

}  // namespace cg
