/*
 * Splits each kind of record into an array of text fields, then copies the texts and translates
 * codes and flags into the caller's struct. Unknown codes fall to a fixed value instead of
 * failing. The split result is returned unchanged, and the struct is filled whatever it says.
 */
#include "runtime/rules/install_records.h"

#include "runtime/rules/decimal_text.h"

namespace cg {

// The match is exact: "01" and "1 " are off. An empty field fails at its terminator, so the second
// byte is not read.
int IsOnFlag(const char* field) { return field[0] == '1' && field[1] == '\0'; }

int RootCodeOfField(const char* field) {
  DecimalValue v = ParseDecimal(field);
  // ok must be tested, because a field without digits has the value 0, which would pass for root
  // 0.
  if (!v.ok || v.value < 0 || v.value > 3) return -1;
  return static_cast<int>(v.value);
}

FieldSplit ParseShortcutRecord(const char* record, ShortcutRecord* out) {
  RecordField f[6];
  FieldSplit split = SplitFields(record, kShortcutRecordSize - 1, f, 6);
  CopyBounded(out->name, kTextSize, f[0]);
  CopyBounded(out->target, kTextSize, f[1]);
  CopyBounded(out->location, kTextSize, f[2]);
  CopyBounded(out->workingFolder, kTextSize, f[3]);
  CopyBounded(out->iconFile, kTextSize, f[4]);
  CopyBounded(out->arguments, kTextSize, f[5]);
  return split;
}

FieldSplit ParseMiscFileRecord(const char* record, MiscFileRecord* out) {
  RecordField f[6];
  // Splitting from the right keeps commas in the destination: "a,b.txt,1,2,0,1,0" gives up its
  // last five fields and leaves "a,b.txt" in f[0].
  FieldSplit split = SplitFieldsFromRight(record, kMiscFileRecordSize - 1, f, 5);
  CopyBounded(out->destination, kTextSize, f[0]);
  // An empty code reads as 0 and asks; an unknown one such as 7 becomes kNever.
  switch (DecimalCode(f[1])) {
    case 0:
      out->overwrite = OverwriteRule::kAsk;
      break;
    case 1:
      out->overwrite = OverwriteRule::kWhenNewer;
      break;
    case 2:
      out->overwrite = OverwriteRule::kAlways;
      break;
    default:
      out->overwrite = OverwriteRule::kNever;
      break;
  }
  int uninstallCode = DecimalCode(f[2]);
  out->uninstallCode = uninstallCode >= 0 && uninstallCode <= 2 ? uninstallCode : 2;
  out->shared = IsOnFlag(f[3]);
  out->registerServer = IsOnFlag(f[4]);
  out->registerTypeLibrary = IsOnFlag(f[5]);
  return split;
}

FieldSplit ParseRegistryRecord(const char* record, RegistryRecord* out) {
  RecordField f[7];
  FieldSplit split = SplitFields(record, kRegistryRecordSize - 1, f, 7);
  out->keepExisting = IsOnFlag(f[0]);
  out->keepAtUninstall = IsOnFlag(f[1]);
  // A field of "9" gives rootCode -1, while rootText still keeps "9".
  out->rootCode = RootCodeOfField(f[2]);
  CopyBounded(out->rootText, kTextSize, f[2]);
  CopyBounded(out->subkey, kTextSize, f[3]);
  CopyBounded(out->valueName, kTextSize, f[4]);
  // An empty or unknown code falls to kKeyOnly, yet valueName and value are copied all the same.
  switch (DecimalCode(f[5])) {
    case 1:
      out->kind = RegistryValueKind::kString;
      break;
    case 2:
      out->kind = RegistryValueKind::kDword;
      break;
    case 3:
      out->kind = RegistryValueKind::kBinary;
      break;
    default:
      out->kind = RegistryValueKind::kKeyOnly;
      break;
  }
  CopyBounded(out->value, kTextSize, f[6]);
  return split;
}

FieldSplit ParseIniRecord(const char* record, IniRecord* out) {
  RecordField f[6];
  FieldSplit split = SplitFields(record, kIniRecordSize - 1, f, 6);
  out->keepExisting = IsOnFlag(f[0]);
  out->keepAtUninstall = IsOnFlag(f[1]);
  CopyBounded(out->file, kTextSize, f[2]);
  CopyBounded(out->section, kTextSize, f[3]);
  CopyBounded(out->key, kTextSize, f[4]);
  CopyBounded(out->value, kTextSize, f[5]);
  return split;
}

}  // namespace cg
