// What the item dialogs of the list pages make of the fields an author
// typed, before a list item is made: trimming, the defaults they fill in and
// the checks that need no file system. The dialogs do the file tests and
// show the messages.
#pragma once

#include <string>
#include <vector>

namespace cg {
namespace ui {

// Trimmed of spaces and tabs, then one trailing backslash removed unless the
// text is a drive root ("C:\" stays).
std::string TrimFolderField(const std::string& text);

// Whether a field would cut its record: only a record's last field (the
// arguments, the value) may hold commas, the others are cut at them when
// the record is read back.
bool HoldsComma(const std::string& field);

// The shortcut's name: trimmed of blanks and backslashes; an empty one
// becomes the target's file name without its extension, or "noname" when
// that is empty too (a target named ".profile").
std::string ShortcutName(const std::string& typed, const std::string& target);

// The shortcut's location (TrimFolderField): empty becomes {ProgramGroup};
// otherwise false unless it begins with a shortcut location word, case
// counting.
bool ShortcutLocation(const std::string& typed, std::string* location);

// One entry of the other-file field: the pieces between semicolons, trimmed,
// with where the trimmed text stands in the field so a refused entry can be
// selected.
struct FileEntry {
  std::string text;
  size_t start = 0;
  size_t length = 0;
};
// The non-empty entries of the field, in their order.
std::vector<FileEntry> SplitFileEntries(const std::string& field);

// The text a multiple choice of the file chooser puts into the field: each
// name joined to the folder unless it is absolute, separated by "; ". False
// when the text would be longer than limit characters.
bool JoinChosenFiles(const std::string& folder, const std::vector<std::string>& names, size_t limit,
                     std::string* text);

// The kinds of an other file's install folder and of an INI file, for the
// dialogs' warnings.
enum class PlaceKind {
  kEmpty,
  kAbsolute,
  kWordLed,         // begins with one of the words of the field's list
  kWinIniWithMore,  // begins with {WinIni} and has more after it: refused
  kRelative,        // below the install folder
};
// An other file's install folder as TrimFolderField gives it.
PlaceKind OtherFileFolderKind(const std::string& folder);
// An INI file, trimmed of blanks.
PlaceKind IniFileKind(const std::string& file);

// The registry dialog's fields after its checks; fault names the field to
// focus when they fail.
enum class RegistryFault { kNone, kSubkey, kValueName, kValue };
struct RegistryFields {
  std::string subkey;
  std::string valueName;
  int valueType = 0;
  std::string value;
};
// chosenType: 1 string, 2 DWORD, 3 binary (the radio buttons). A string
// value is taken as typed; a string without name and value is the key alone
// (type 0).
RegistryFault CheckRegistryFields(const std::string& subkey, const std::string& valueName,
                                  int chosenType, const std::string& value, RegistryFields* fields);

// The registry list's key column: the root's long name, a backslash and the
// subkey; and back, split at the first backslash (an unknown root name reads
// as the classes root).
std::string RegistryKeyColumn(int rootCode, const std::string& subkey);
void SplitRegistryKeyColumn(const std::string& column, int* rootCode, std::string* subkey);

// The other-file list's texts of the overwrite and uninstall codes, and back;
// a text that is none of them gives the last code.
const char* OverwriteText(int code);
const char* UninstallText(int code);
int OverwriteCodeOfText(const std::string& text);
int UninstallCodeOfText(const std::string& text);

// The mark of a flag column: "V" when on.
const char* MarkText(bool on);
bool MarkIsOn(const std::string& text);

}  // namespace ui
}  // namespace cg
