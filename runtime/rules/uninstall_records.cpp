/*
 * Names the lists of the uninstall record, numbers their entries, and converts entries to and from
 * comma-joined text. Each formatter goes through JoinFields, and each parser through one of the
 * two record splitters, with the same entry size on both sides. Parsers fill the entry even when
 * they return 0, so the return value must be checked before the entry is relied on.
 */
#include "runtime/rules/uninstall_records.h"

#include "runtime/rules/decimal_text.h"
#include "runtime/rules/install_records.h"

namespace cg {

namespace {

// The accessors index the table by the numeric value of UninstallList, so its rows must stay in
// the order of that enum. The entry size counts the terminator; the parsers therefore read one
// character less.
struct ListNames {
  const char* section;
  const char* countKey;
  unsigned entrySize;
};

// Two lists are named like the install information's sections they come
// from.
const ListNames kListNames[kUninstallListCount] = {
    {"Folder", "FolderCount", kPlainEntrySize},
    {"SourceFile", "SourceFileCount", kPlainEntrySize},
    {kSectionMiscFile, "MiscFileCount", kMiscFileEntrySize},
    {"ShellFolder", "ShellFolderCount", kPlainEntrySize},
    {kSectionShortcut, "ShortcutCount", kPlainEntrySize},
    {"RegistrySubKey", "RegistrySubKeyCount", kRegistrySubKeyEntrySize},
    {"RegistryValue", "RegistryValueCount", kThreeFieldEntrySize},
    {"IniFile", "IniFileCount", kPlainEntrySize},
    {"IniKey", "IniKeyCount", kThreeFieldEntrySize},
};

// Writes the fields joined by commas; on overflow out is left empty.
int JoinFields(const char* const* fields, int count, char* out, unsigned size) {
  if (size == 0) return 0;
  out[0] = '\0';
  for (int i = 0; i < count; ++i) {
    // An entry that does not fit is dropped whole, because a shortened one could name another file
    // or key.
    if ((i > 0 && !AppendBounded(out, size, ",")) || !AppendBounded(out, size, fields[i])) {
      out[0] = '\0';
      return 0;
    }
  }
  return 1;
}

}  // namespace

const char* UninstallSectionName(UninstallList list) {
  return kListNames[static_cast<int>(list)].section;
}
const char* UninstallCountKey(UninstallList list) {
  return kListNames[static_cast<int>(list)].countKey;
}
unsigned UninstallEntrySize(UninstallList list) {
  return kListNames[static_cast<int>(list)].entrySize;
}

int NextEntryNumber(UninstallCounts* counts, UninstallList list) {
  int& remaining = counts->remaining[static_cast<int>(list)];
  if (remaining <= 0) return 0;
  // Returns the count before lowering it, so a count of 3 hands out 3, 2, 1 and then 0 for the
  // end: entries come back in the reverse of the order in which AddEntryNumber numbered them.
  return remaining--;
}

int AddEntryNumber(UninstallCounts* counts, UninstallList list) {
  int& count = counts->remaining[static_cast<int>(list)];
  // A negative count is treated as an empty list, so the first number given is 1.
  if (count < 0) count = 0;
  return ++count;
}

int TotalEntries(const UninstallCounts& counts) {
  int total = 0;
  for (int i = 0; i < kUninstallListCount; ++i) {
    // Negative counts are skipped, so they cannot lower the total of the other lists.
    if (counts.remaining[i] > 0) total += counts.remaining[i];
  }
  return total;
}

int FormatMiscFileEntry(const MiscFileEntry& entry, char* out, unsigned size) {
  char numbers[5][16];
  const int values[5] = {entry.uninstallCode, entry.shared, entry.serverRegistered,
                         entry.typeLibraryRegistered, entry.replacedExisting};
  // The path comes first and the five numbers follow in the order of values; ParseMiscFileEntry
  // relies on this order.
  const char* fields[6] = {entry.path};
  for (int i = 0; i < 5; ++i) {
    FormatDecimal(values[i], numbers[i], sizeof numbers[i]);
    fields[i + 1] = numbers[i];
  }
  // The smaller of the two sizes applies, so a roomy buffer cannot produce an entry longer than
  // the parser will read back.
  return JoinFields(fields, 6, out, size < kMiscFileEntrySize ? size : kMiscFileEntrySize);
}

int ParseMiscFileEntry(const char* text, MiscFileEntry* entry) {
  RecordField f[6];
  // Counting five fields from the right keeps commas in the path: "C:\a,b.dll,1,0,0,0,1" gives the
  // path "C:\a,b.dll", code 1 and a set replacedExisting.
  FieldSplit split = SplitFieldsFromRight(text, kMiscFileEntrySize - 1, f, 5);
  CopyBounded(entry->path, kTextSize, f[0]);
  entry->uninstallCode = DecimalCode(f[1]);
  entry->shared = DecimalCode(f[2]) != 0;
  entry->serverRegistered = DecimalCode(f[3]) != 0;
  entry->typeLibraryRegistered = DecimalCode(f[4]) != 0;
  entry->replacedExisting = DecimalCode(f[5]) != 0;
  // With fewer than five commas the split runs from the left and finds fewer than 6 fields, so the
  // entry is refused; a path that had to be cut is refused too.
  return split.fieldCount == 6 && !split.cut;
}

int FormatRegistrySubKeyEntry(int rootCode, const char* subkey, char* out, unsigned size) {
  char root[16];
  FormatDecimal(rootCode, root, sizeof root);
  const char* fields[2] = {root, subkey};
  return JoinFields(fields, 2, out,
                    size < kRegistrySubKeyEntrySize ? size : kRegistrySubKeyEntrySize);
}

int ParseRegistrySubKeyEntry(const char* text, RegistrySubKeyEntry* entry) {
  RecordField f[2];
  // The subkey is the last field and takes the rest, so "2,Software\A,B" yields the subkey
  // "Software\A,B".
  FieldSplit split = SplitFields(text, kRegistrySubKeyEntrySize - 1, f, 2);
  entry->rootCode = RootCodeOfField(f[0]);
  CopyBounded(entry->subkey, kTextSize, f[1]);
  return split.fieldCount == 2 && !split.cut;
}

int FormatRegistryValueEntry(const char* rootText, const char* subkey, const char* valueName,
                             char* out, unsigned size) {
  const char* fields[3] = {rootText, subkey, valueName};
  return JoinFields(fields, 3, out, size < kThreeFieldEntrySize ? size : kThreeFieldEntrySize);
}

int ParseRegistryValueEntry(const char* text, RegistryValueEntry* entry) {
  RecordField f[3];
  // Splitting from the left gives the value name everything after the second comma, so a name may
  // itself hold commas.
  FieldSplit split = SplitFields(text, kThreeFieldEntrySize - 1, f, 3);
  entry->rootCode = RootCodeOfField(f[0]);
  CopyBounded(entry->subkey, kTextSize, f[1]);
  CopyBounded(entry->valueName, kTextSize, f[2]);
  return split.fieldCount == 3 && !split.cut;
}

int FormatIniFileEntry(const char* file, int keepAtUninstall, char* out, unsigned size) {
  const char* fields[2] = {file, keepAtUninstall ? "1" : "0"};
  return JoinFields(fields, 2, out, size < kPlainEntrySize ? size : kPlainEntrySize);
}

int ParseIniFileEntry(const char* text, IniFileEntry* entry) {
  RecordField f[2];
  // Only the flag after the last comma is split off, so the file's path may hold commas.
  FieldSplit split = SplitFieldsFromRight(text, kPlainEntrySize - 1, f, 1);
  CopyBounded(entry->file, kTextSize, f[0]);
  entry->keepAtUninstall = IsOnFlag(f[1]);
  return split.fieldCount == 2 && !split.cut;
}

int FormatIniKeyEntry(const char* file, const char* section, const char* key, char* out,
                      unsigned size) {
  const char* fields[3] = {file, section, key};
  return JoinFields(fields, 3, out, size < kThreeFieldEntrySize ? size : kThreeFieldEntrySize);
}

int ParseIniKeyEntry(const char* text, IniKeyEntry* entry) {
  RecordField f[3];
  // The key takes whatever follows the second comma, further commas included.
  FieldSplit split = SplitFields(text, kThreeFieldEntrySize - 1, f, 3);
  CopyBounded(entry->file, kTextSize, f[0]);
  CopyBounded(entry->section, kTextSize, f[1]);
  CopyBounded(entry->key, kTextSize, f[2]);
  return split.fieldCount == 3 && !split.cut;
}

}  // namespace cg
