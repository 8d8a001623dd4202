/*
 * Turns typed dialog fields into clean item values and sorts them into kinds or faults, and
 * converts list column texts to codes and back. The functions work on their arguments and fixed
 * word tables and keep no state, so they can be called in any order. The folder and shortcut
 * checks share one test, whether a text begins with a word of the field's picker list.
 */
#include "builder/ui/rules/item_rules.h"

#include "builder/engine/build_texts.h"
#include "platform/path_rules.h"
#include "platform/path_rules_std.h"
#include "platform/text_rules.h"
#include "settings/folder_words.h"
#include "settings/registry_folder.h"

namespace cg {
namespace ui {

namespace {

constexpr char kNoName[] = "noname";
constexpr char kFileSeparator[] = "; ";

bool IsTrimmedBlank(char c) { return c == ' ' || c == '\t'; }

// Whether text begins with one of the words a picker's list offers.
bool BeginsWithListWord(const std::string& text, WordPicker picker) {
  // A list item may have no insert text. It is skipped, because there is nothing to compare with.
  WordPickerList list = WordPickerItems(picker);
  for (int i = 0; i < list.count; ++i)
    if (list.items[i].insert && StartsWith(text.c_str(), list.items[i].insert)) return true;
  return false;
}

// The array's size is deduced as N, so the fallback for an unknown text, N - 1, follows the table
// when it grows.
template <size_t N>
int CodeOfText(const char* const (&texts)[N], const std::string& text) {
  for (size_t i = 0; i < N; ++i)
    if (text == texts[i]) return int(i);
  return int(N) - 1;
}

}  // namespace

bool HoldsComma(const std::string& field) { return field.find(',') != std::string::npos; }

std::string TrimFolderField(const std::string& text) {
  // Blanks go first, so a backslash in front of trailing blanks is seen as the last character.
  // Only one backslash goes: "C:\Data\\" becomes "C:\Data\".
  std::string folder = TrimBlanks(text);
  if (!folder.empty() && folder.back() == '\\' && !IsDriveRoot(folder.c_str())) folder.pop_back();
  return folder;
}

std::string ShortcutName(const std::string& typed, const std::string& target) {
  std::string name = TrimBlanksAndBackslashes(typed);
  if (!name.empty()) return name;
  std::string file = FileNamePart(target);
  // The extension counts with its dot: for "tool.exe" 8 - 4 leaves "tool", for ".profile" 8 - 8
  // leaves nothing and "noname" steps in.
  name = file.substr(0, file.size() - ExtensionPart(file).size());
  return name.empty() ? kNoName : name;
}

bool ShortcutLocation(const std::string& typed, std::string* location) {
  *location = TrimFolderField(typed);
  if (location->empty()) {
    *location = kWordProgramGroup;
    return true;
  }
  // The trimmed text is already in *location when this returns false.
  return BeginsWithListWord(*location, WordPicker::kShortcutLocation);
}

std::vector<FileEntry> SplitFileEntries(const std::string& field) {
  std::vector<FileEntry> entries;
  size_t start = 0;
  // In "a.txt; b.txt" (12 characters) the first piece ends at 5 and gives start 0, length 5. The
  // second runs from 6 to 12 and is trimmed to start 7, length 5. Then start becomes 13 and the
  // loop ends. An empty field makes one pass and adds nothing.
  while (start <= field.size()) {
    size_t end = field.find(';', start);
    if (end == std::string::npos) end = field.size();
    size_t first = start, last = end;
    while (first < last && IsTrimmedBlank(field[first])) ++first;
    while (last > first && IsTrimmedBlank(field[last - 1])) --last;
    // Pieces that are empty or all blanks, as in "a;;b" or after a last semicolon, are dropped.
    if (last > first)
      entries.push_back(FileEntry{field.substr(first, last - first), first, last - first});
    start = end + 1;
  }
  return entries;
}

bool JoinChosenFiles(const std::string& folder, const std::vector<std::string>& names, size_t limit,
                     std::string* text) {
  text->clear();
  for (const std::string& name : names) {
    std::string entry = IsAbsolutePath(name.c_str()) ? name : JoinPath(folder, name);
    if (!text->empty()) entry = kFileSeparator + entry;
    // The separator is already part of entry and counts towards the limit. On false, text still
    // holds the entries that fitted.
    if (text->size() + entry.size() > limit) return false;
    *text += entry;
  }
  return true;
}

PlaceKind OtherFileFolderKind(const std::string& folder) {
  if (folder.empty()) return PlaceKind::kEmpty;
  if (IsAbsolutePath(folder.c_str())) return PlaceKind::kAbsolute;
  if (BeginsWithListWord(folder, WordPicker::kOtherFileFolder)) return PlaceKind::kWordLed;
  return PlaceKind::kRelative;
}

PlaceKind IniFileKind(const std::string& typed) {
  std::string file = TrimBlanks(typed);
  if (file.empty()) return PlaceKind::kEmpty;
  if (IsAbsolutePath(file.c_str())) return PlaceKind::kAbsolute;
  // Tested before the list words, since such a text could also pass as kWordLed there. {WinIni}
  // alone goes on to the list test.
  if (StartsWith(file.c_str(), kWordWinIni) && file != kWordWinIni)
    return PlaceKind::kWinIniWithMore;
  if (BeginsWithListWord(file, WordPicker::kIniFile)) return PlaceKind::kWordLed;
  return PlaceKind::kRelative;
}

RegistryFault CheckRegistryFields(const std::string& subkey, const std::string& valueName,
                                  int chosenType, const std::string& value,
                                  RegistryFields* fields) {
  fields->subkey = TrimBlanksAndBackslashes(subkey);
  if (fields->subkey.empty()) return RegistryFault::kSubkey;
  // Any choice other than 2 or 3 counts as a string.
  fields->valueType = chosenType == 2 || chosenType == 3 ? chosenType : 1;
  fields->valueName = TrimBlanks(valueName);
  // DWORD and binary values need both a name and a value. The fields are checked in turn, and
  // those after a fault are not filled in.
  if (fields->valueType != 1) {
    if (fields->valueName.empty()) return RegistryFault::kValueName;
    fields->value = TrimBlanks(value);
    if (fields->value.empty()) return RegistryFault::kValue;
    return RegistryFault::kNone;
  }
  // Blanks may be a meaningful part of a string, so its value is not trimmed, and a single blank
  // keeps the type at 1.
  fields->value = value;
  if (fields->valueName.empty() && fields->value.empty()) fields->valueType = 0;
  return RegistryFault::kNone;
}

std::string RegistryKeyColumn(int rootCode, const std::string& subkey) {
  // A code outside 1 to 3 takes name 0, so the table is not read out of bounds.
  return std::string(kRegistryRootLongNames[rootCode >= 1 && rootCode <= 3 ? rootCode : 0]) + "\\" +
         subkey;
}

void SplitRegistryKeyColumn(const std::string& column, int* rootCode, std::string* subkey) {
  size_t backslash = column.find('\\');
  // "Root\A\B" gives the root "Root" and the subkey "A\B". Without a backslash the whole column is
  // the root and the subkey is empty.
  std::string root = column.substr(0, backslash);
  *subkey = backslash == std::string::npos ? std::string() : column.substr(backslash + 1);
  *rootCode = 0;
  for (int code = 0; code < 4; ++code)
    if (root == kRegistryRootLongNames[code]) *rootCode = code;
}

// A code out of range shows the first text, whereas an unknown text reads back as the last code.
const char* OverwriteText(int code) { return kWordsOverwrite[code >= 0 && code <= 3 ? code : 0]; }

const char* UninstallText(int code) { return kWordsUninstall[code >= 0 && code <= 2 ? code : 0]; }

int OverwriteCodeOfText(const std::string& text) { return CodeOfText(kWordsOverwrite, text); }

int UninstallCodeOfText(const std::string& text) { return CodeOfText(kWordsUninstall, text); }

const char* MarkText(bool on) { return on ? "V" : ""; }

bool MarkIsOn(const std::string& text) { return text == "V"; }

}  // namespace ui
}  // namespace cg
