// The uninstall record (a block of the uninstall information file): a
// profile file whose list sections each hold a count key and entries "1" to
// the count in the order of installation. The uninstaller reads every list
// except the source files backwards, so that what was made last goes first.
#pragma once

#include "runtime/rules/record_fields.h"
#include "settings/install_info_keys.h"

namespace cg {

// The record's single keys: [General] UninstallType (0 ask about files the
// installation did not make, 1 delete them, 2 leave them), [Window]
// WizardStamp, and the uninstall program with its arguments, folder words
// expanded, only when the project has one.
inline constexpr auto& kRecordUninstallType = kInfoUninstallType;
inline constexpr auto& kRecordWizardStamp = kInfoWizardStamp;
inline constexpr char kRecordSectionSilentTool[] = "UninstallSilentTool";
inline constexpr char kRecordSilentToolPath[] = "Path";
inline constexpr char kRecordSilentToolArg[] = "Arg";

enum class UninstallList {
  kFolder,
  kSourceFile,
  kMiscFile,
  kShellFolder,
  kShortcut,
  kRegistrySubKey,
  kRegistryValue,
  kIniFile,
  kIniKey,
};
constexpr int kUninstallListCount = 9;

// The section of a list and its count key ("Folder", "FolderCount").
const char* UninstallSectionName(UninstallList list);
const char* UninstallCountKey(UninstallList list);

// Room of an entry of each list, terminator included: a path with its
// numbers, two or three fields.
constexpr unsigned kMiscFileEntrySize = 270;
constexpr unsigned kRegistrySubKeyEntrySize = 530;
constexpr unsigned kThreeFieldEntrySize = 790;  // RegistryValue and IniKey
constexpr unsigned kPlainEntrySize = 260;
unsigned UninstallEntrySize(UninstallList list);

// The numbers of the entries still to be read, one count per list.
struct UninstallCounts {
  int remaining[kUninstallListCount];
};
// The key number of the next entry of a backwards list (the remaining count,
// which is then decreased), or 0 when the list is exhausted.
int NextEntryNumber(UninstallCounts* counts, UninstallList list);
// While installing: the key number of a new entry of the list (the count
// plus one, which becomes the count), written under that number with the
// count key updated beside it.
int AddEntryNumber(UninstallCounts* counts, UninstallList list);
// The sum of all counts: the uninstall page's steps in total.
int TotalEntries(const UninstallCounts& counts);

// [MiscFile]: "%s,%d,%d,%d,%d,%d" = path, uninstall code (2 when the file was
// not written), shared, server registered, type library registered, replaced
// an existing file.
struct MiscFileEntry {
  RecordField path;
  int uninstallCode;
  int shared;
  int serverRegistered;
  int typeLibraryRegistered;
  int replacedExisting;
};
// Zero when the entry does not fit in kMiscFileEntrySize bytes (out is then
// empty).
int FormatMiscFileEntry(const MiscFileEntry& entry, char* out, unsigned size);
// Reads the five numbers from the right, so a path holding commas comes back
// whole. Zero when the entry lacks fields.
int ParseMiscFileEntry(const char* text, MiscFileEntry* entry);

// [RegistrySubKey]: "%d,%s" = root code, the first key that did not exist.
struct RegistrySubKeyEntry {
  int rootCode;  // -1 when the entry's root is no code 0 to 3
  RecordField subkey;
};
int FormatRegistrySubKeyEntry(int rootCode, const char* subkey, char* out, unsigned size);
int ParseRegistrySubKeyEntry(const char* text, RegistrySubKeyEntry* entry);

// [RegistryValue]: "%s,%s,%s" = root code as the record held it, subkey,
// value name (the rest, so a value name may hold commas).
struct RegistryValueEntry {
  int rootCode;
  RecordField subkey;
  RecordField valueName;
};
int FormatRegistryValueEntry(const char* rootText, const char* subkey, const char* valueName,
                             char* out, unsigned size);
int ParseRegistryValueEntry(const char* text, RegistryValueEntry* entry);

// [IniFile]: "%s,%s" = INI file, "1" keep at uninstall or "0". Read from the
// right, so a file name holding commas comes back whole.
struct IniFileEntry {
  RecordField file;
  int keepAtUninstall;
};
int FormatIniFileEntry(const char* file, int keepAtUninstall, char* out, unsigned size);
int ParseIniFileEntry(const char* text, IniFileEntry* entry);

// [IniKey]: "%s,%s,%s" = INI file, section, key (the rest).
struct IniKeyEntry {
  RecordField file;
  RecordField section;
  RecordField key;
};
int FormatIniKeyEntry(const char* file, const char* section, const char* key, char* out,
                      unsigned size);
int ParseIniKeyEntry(const char* text, IniKeyEntry* entry);

}  // namespace cg
