// The rules chained as the runtime uses them: a record of the install
// information file read, its words expanded, and the uninstaller's entry
// written and read back, with the longest values the buffers hold.
#include <gtest/gtest.h>

#include <string>

#include "runtime/rules/folder_expansion.h"
#include "runtime/rules/install_records.h"
#include "runtime/rules/uninstall_records.h"

namespace cg {
namespace {

// Folders not set here stay empty strings through the zero initialisation, so a test may only rely
// on the install and system folders.
FolderValues Folders(const std::string& installDir) {
  FolderValues v = {};
  CopyBounded(v.installDir, kTextSize, installDir.c_str());
  CopyBounded(v.winSysDir, kTextSize, "C:\\WINDOWS\\SYSTEM");
  return v;
}

// Follows one file record through parsing, expansion, formatting and reading back. Both the
// install folder and the destination contain a comma, so each parser must count its code fields
// from the right to keep the path whole.
TEST(RecordChain, OtherFileRecordBecomesItsUninstallEntry) {
  const std::string installDir = "C:\\Program Files\\Star, Gold";
  MiscFileRecord record;
  FieldSplit split = ParseMiscFileRecord("{InstallDir}\\Data, Old\\a.dat,1,7,1,0,1", &record);
  ASSERT_EQ(split.fieldCount, 6);
  // Expands in place: record.destination holds the full path afterwards, and the entry is filled
  // from it. Copying before this step would record the unexpanded word.
  WordExpansion expansion = ExpandFolderWords(record.destination, kTextSize, Folders(installDir));
  EXPECT_EQ(expansion.foundPathWord, 1);

  MiscFileEntry entry = {};
  CopyBounded(entry.path, kTextSize, record.destination);
  entry.uninstallCode = record.uninstallCode;
  entry.shared = record.shared;
  entry.typeLibraryRegistered = record.registerTypeLibrary;
  char text[kMiscFileEntrySize];
  ASSERT_TRUE(FormatMiscFileEntry(entry, text, sizeof text));
  // After the path come the five codes. None of the record's fields is 2, so that value is what
  // the record parser made of the uninstall code. The two zeros are the fields the test left at
  // their initial value.
  EXPECT_STREQ(text, "C:\\Program Files\\Star, Gold\\Data, Old\\a.dat,2,1,0,1,0");

  MiscFileEntry back;
  ASSERT_TRUE(ParseMiscFileEntry(text, &back));
  EXPECT_EQ(std::string(back.path), installDir + "\\Data, Old\\a.dat");
  EXPECT_EQ(back.uninstallCode, 2);
}

TEST(RecordChain, LongestDestinationStillMakesAnEntry) {
  // An expanded destination of the full 259 characters with any codes the
  // record may hold: the entry always fits its buffer.
  const std::string installDir = "D:\\" + std::string(240, 'd');
  // The install folder has 243 characters and the rest adds a backslash and 100 more, 344 in all.
  // The expansion must therefore cut the path to 259.
  std::string record = "{InstallDir}\\" + std::string(100, 'f') + ",9,-12345,1,1,1";
  MiscFileRecord parsed;
  ParseMiscFileRecord(record.c_str(), &parsed);
  WordExpansion expansion = ExpandFolderWords(parsed.destination, kTextSize, Folders(installDir));
  EXPECT_EQ(expansion.cut, 1);
  ASSERT_EQ(std::string(parsed.destination).size(), 259u);

  MiscFileEntry entry = {};
  CopyBounded(entry.path, kTextSize, parsed.destination);
  entry.uninstallCode = parsed.uninstallCode;
  // With all flags set and the longest path, the entry tests the size that kMiscFileEntrySize has
  // to cover.
  entry.shared = entry.serverRegistered = entry.typeLibraryRegistered = 1;
  entry.replacedExisting = 1;
  char text[kMiscFileEntrySize];
  EXPECT_TRUE(FormatMiscFileEntry(entry, text, sizeof text));
}

// The value is the last field of the record and keeps its comma. The uninstall entry names only
// root, subkey and value name, so the value itself does not appear in what is read back.
TEST(RecordChain, RegistryRecordBecomesItsValueEntry) {
  RegistryRecord record;
  ParseRegistryRecord("0,0,2,SOFTWARE\\Star,Path,1,{InstallDir},{TempDir}", &record);
  EXPECT_EQ(record.kind, RegistryValueKind::kString);
  EXPECT_STREQ(record.value, "{InstallDir},{TempDir}");
  char text[kThreeFieldEntrySize];
  ASSERT_TRUE(FormatRegistryValueEntry(record.rootText, record.subkey, record.valueName, text,
                                       sizeof text));
  RegistryValueEntry back;
  ASSERT_TRUE(ParseRegistryValueEntry(text, &back));
  EXPECT_EQ(back.rootCode, 2);
  EXPECT_STREQ(back.subkey, "SOFTWARE\\Star");
  EXPECT_STREQ(back.valueName, "Path");
}

TEST(RecordChain, IniRecordBecomesItsEntries) {
  IniRecord record;
  ParseIniRecord("0,0,{WinIni},Star,Path,{InstallDir}\\bin", &record);
  // Only the file and the value are expanded; section and key go into the entry as they were
  // parsed.
  FolderValues folders = Folders("C:\\Star");
  ExpandFolderWords(record.file, kTextSize, folders);
  ExpandFolderWords(record.value, kTextSize, folders);
  EXPECT_STREQ(record.file, "");  // WIN.INI
  EXPECT_STREQ(record.value, "C:\\Star\\bin");
  char text[kThreeFieldEntrySize];
  // The file name is empty here, so the entry begins with an empty field. Reading it back must
  // keep that field, or section and key would move one place to the left.
  ASSERT_TRUE(FormatIniKeyEntry(record.file, record.section, record.key, text, sizeof text));
  IniKeyEntry key;
  ASSERT_TRUE(ParseIniKeyEntry(text, &key));
  EXPECT_STREQ(key.file, "");
  EXPECT_STREQ(key.section, "Star");
  EXPECT_STREQ(key.key, "Path");
}

}  // namespace
}  // namespace cg
