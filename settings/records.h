// The comma-separated records of a project's four item lists: shortcuts,
// other files, registry entries and INI entries. Fields are cut at each comma
// from the left, without quoting; only the last field of a shortcut,
// registry or INI record (arguments, value) may itself hold commas.
#pragma once

#include <string>
#include <vector>

namespace cg {

// Cuts text into count fields at its first count - 1 commas. The last field
// is the rest of the text, commas included, when lastTakesRest; otherwise it
// ends at the next comma too. Missing fields are empty.
std::vector<std::string> SplitRecord(const std::string& text, int count, bool lastTakesRest);

// A record flag is on only when its field is exactly "1".
bool RecordFlag(const std::string& field);
// A record code: the field's leading decimal number, 0 without one.
int RecordCode(const std::string& field);

struct ShortcutRecord {
  std::string name;
  std::string target;
  std::string location;       // begins with a shortcut location word
  std::string workingFolder;  // may hold {TargetDir}
  std::string iconFile;       // empty: the target's icon
  std::string arguments;      // the rest of the record, commas included
};

// What installation does when an other file already exists.
enum OverwriteCode {
  kOverwriteAsk = 0,
  kOverwriteIfNewer = 1,
  kOverwriteAlways = 2,
  kOverwriteNever = 3
};
// What uninstallation does with an installed file or with files made later.
enum UninstallCode { kUninstallAsk = 0, kUninstallDelete = 1, kUninstallLeave = 2 };

struct OtherFileRecord {
  std::string file;
  std::string installFolder;
  int overwriteCode = kOverwriteAsk;  // a code outside the table reads as ask
  int uninstallCode = kUninstallAsk;  // likewise
  bool shared = false;
  bool registerServer = false;
  bool registerTypeLibrary = false;
};

// Registry roots by code; a code other than 1, 2 or 3 reads as classes root.
enum RegistryRootCodeValue {
  kRootClasses = 0,
  kRootCurrentUser = 1,
  kRootLocalMachine = 2,
  kRootUsers = 3
};
// 0 writes the key alone, without a value.
enum RegistryValueType {
  kRegistryKeyOnly = 0,
  kRegistryString = 1,
  kRegistryDword = 2,
  kRegistryBinary = 3
};

struct RegistryRecord {
  bool keepExisting = false;
  bool keepAtUninstall = false;
  int rootCode = kRootClasses;
  std::string subkey;
  std::string valueName;  // empty: the key's default value
  int valueType = kRegistryKeyOnly;
  std::string value;  // the rest of the record, commas included
};

struct IniRecord {
  bool keepExisting = false;
  bool keepAtUninstall = false;
  std::string iniFile;  // {WinIni} alone, absolute, relative or word-led
  std::string section;
  std::string key;
  std::string value;  // the rest of the record, commas included
};

ShortcutRecord ParseShortcutRecord(const std::string& text);
OtherFileRecord ParseOtherFileRecord(const std::string& text);
RegistryRecord ParseRegistryRecord(const std::string& text);
IniRecord ParseIniRecord(const std::string& text);

std::string FormatShortcutRecord(const ShortcutRecord& record);
std::string FormatOtherFileRecord(const OtherFileRecord& record);
std::string FormatRegistryRecord(const RegistryRecord& record);
std::string FormatIniRecord(const IniRecord& record);

// An other file's install folder that is neither absolute nor begins with a
// path word lies below the install folder: the build puts {InstallDir} in
// front of it, and the item dialog warns that it is relative.
bool IsInstallRelativeFolder(const std::string& folder);
// Likewise an INI file, unless it begins with the file word {WinIni}.
bool IsInstallRelativeIniFile(const std::string& file);

}  // namespace cg
