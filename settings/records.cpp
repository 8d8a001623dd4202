/*
 * Converts the four kinds of list record between comma-separated text and structs. Parsing splits
 * the text into a fixed number of fields and reads codes and flags out of them; formatting joins
 * the fields in the same order. Two further tests tell whether a folder or an ini file is relative
 * to the install folder.
 */
#include "settings/records.h"

#include <cstdlib>

#include "platform/path_rules.h"
#include "settings/folder_words.h"

namespace cg {

namespace {

const char* FlagText(bool on) { return on ? "1" : "0"; }

std::string Join(std::initializer_list<std::string> fields) {
  std::string text;
  bool first = true;
  for (const std::string& field : fields) {
    // A flag rather than a test for empty text, because an empty first field still needs its
    // comma: "" and "a" give ",a".
    if (!first) text += ',';
    text += field;
    first = false;
  }
  return text;
}

}  // namespace

// Returns exactly count fields, the missing ones empty. With count 3, "a,b,c,d" gives "a", "b" and
// "c,d" when the last takes the rest; otherwise the third is "c" and the d is dropped.
std::vector<std::string> SplitRecord(const std::string& text, int count, bool lastTakesRest) {
  std::vector<std::string> fields(count);
  size_t start = 0;
  for (int i = 0; i < count && start <= text.size(); ++i) {
    size_t comma = text.find(',', start);
    if (i == count - 1 && lastTakesRest) comma = std::string::npos;
    if (comma == std::string::npos) {
      fields[i] = text.substr(start);
      break;
    }
    fields[i] = text.substr(start, comma - start);
    start = comma + 1;
  }
  return fields;
}

bool RecordFlag(const std::string& field) { return field == "1"; }

// Empty or non-numeric text gives 0, and "12abc" gives 12. The limits keep the cast in range where
// long is wider than int, so 3000000000 becomes 2147483647.
int RecordCode(const std::string& field) {
  const char* c = field.c_str();
  while (*c == ' ' || *c == '\t') ++c;
  long code = std::strtol(c, nullptr, 10);
  if (code > 0x7FFFFFFFL) return 0x7FFFFFFF;
  if (code < -0x7FFFFFFFL) return -0x7FFFFFFF;
  return static_cast<int>(code);
}

ShortcutRecord ParseShortcutRecord(const std::string& text) {
  std::vector<std::string> f = SplitRecord(text, 6, true);
  // The braces fill the struct in declaration order, which has to match the field order of the
  // text.
  return ShortcutRecord{f[0], f[1], f[2], f[3], f[4], f[5]};
}

OtherFileRecord ParseOtherFileRecord(const std::string& text) {
  // The last field is a flag and takes no rest: "1,x" would not equal "1" and would read as off.
  std::vector<std::string> f = SplitRecord(text, 7, false);
  OtherFileRecord record;
  record.file = f[0];
  record.installFolder = f[1];
  int overwrite = RecordCode(f[2]);
  record.overwriteCode =
      (overwrite >= kOverwriteAsk && overwrite <= kOverwriteNever) ? overwrite : kOverwriteAsk;
  int uninstall = RecordCode(f[3]);
  record.uninstallCode =
      (uninstall >= kUninstallAsk && uninstall <= kUninstallLeave) ? uninstall : kUninstallAsk;
  record.shared = RecordFlag(f[4]);
  record.registerServer = RecordFlag(f[5]);
  record.registerTypeLibrary = RecordFlag(f[6]);
  return record;
}

RegistryRecord ParseRegistryRecord(const std::string& text) {
  std::vector<std::string> f = SplitRecord(text, 7, true);
  RegistryRecord record;
  record.keepExisting = RecordFlag(f[0]);
  record.keepAtUninstall = RecordFlag(f[1]);
  int root = RecordCode(f[2]);
  // A root code out of range becomes kRootClasses, while the value type below is kept as read.
  record.rootCode = (root >= kRootCurrentUser && root <= kRootUsers) ? root : kRootClasses;
  record.subkey = f[3];
  record.valueName = f[4];
  record.valueType = RecordCode(f[5]);
  record.value = f[6];
  return record;
}

IniRecord ParseIniRecord(const std::string& text) {
  std::vector<std::string> f = SplitRecord(text, 6, true);
  IniRecord record;
  record.keepExisting = RecordFlag(f[0]);
  record.keepAtUninstall = RecordFlag(f[1]);
  record.iniFile = f[2];
  record.section = f[3];
  record.key = f[4];
  record.value = f[5];
  return record;
}

std::string FormatShortcutRecord(const ShortcutRecord& r) {
  return Join({r.name, r.target, r.location, r.workingFolder, r.iconFile, r.arguments});
}

std::string FormatOtherFileRecord(const OtherFileRecord& r) {
  return Join({r.file, r.installFolder, std::to_string(r.overwriteCode),
               std::to_string(r.uninstallCode), FlagText(r.shared), FlagText(r.registerServer),
               FlagText(r.registerTypeLibrary)});
}

std::string FormatRegistryRecord(const RegistryRecord& r) {
  return Join({FlagText(r.keepExisting), FlagText(r.keepAtUninstall), std::to_string(r.rootCode),
               r.subkey, r.valueName, std::to_string(r.valueType), r.value});
}

// Fields are joined without escaping, so only the last, value, may hold a comma; one in section
// would shift key and value when read back.
std::string FormatIniRecord(const IniRecord& r) {
  return Join({FlagText(r.keepExisting), FlagText(r.keepAtUninstall), r.iniFile, r.section, r.key,
               r.value});
}

bool IsInstallRelativeFolder(const std::string& folder) {
  return !IsAbsolutePath(folder.c_str()) && !StartsWithPathWord(folder.c_str());
}

bool IsInstallRelativeIniFile(const std::string& file) {
  return IsInstallRelativeFolder(file) && !StartsWithFileWord(file.c_str());
}

}  // namespace cg
