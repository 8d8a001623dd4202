// The four list records: splitting at commas with the last field taking the
// rest, flags on only for "1", codes with their fallbacks, and writing back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/records.h"
#include "tests/unit/settings/case_name.h"

namespace cg {
namespace {

// Checks how the text of a list record is turned into fields and back, in memory and without a
// store. SplitRecord is tested first, because the expected results of the four parsers follow its
// rules: a fixed number of fields, with the last one either taking the rest or losing it. The
// tests of the parsers then add the meaning of flags and codes, and most of them format the parsed
// record again to show what a save would write.
struct SplitCase {
  const char* text;
  int count;
  bool lastTakesRest;
  std::vector<std::string> fields;
};
CG_CASE_PRINTS_TWO(SplitCase, text, lastTakesRest)

class SplitRecordTest : public ::testing::TestWithParam<SplitCase> {};

// The comparison covers the number of fields as well as their text, so a parser may index up to
// count without checking the size.
TEST_P(SplitRecordTest, CutsAtCommas) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(SplitRecord(c.text, c.count, c.lastTakesRest), c.fields) << c.text;
}

// Missing fields are filled with empty strings, so the result has count entries even for an empty
// text. With three fields, ",,," is cut at its first two commas and the third becomes the text of
// the last field. Without lastTakesRest, "a,b,c,d,e" ends at c, and d and e are dropped.
INSTANTIATE_TEST_SUITE_P(Texts, SplitRecordTest,
                         ::testing::Values(SplitCase{"a,b,c", 3, true, {"a", "b", "c"}},
                                           SplitCase{"a,b,c,d,e", 3, true, {"a", "b", "c,d,e"}},
                                           SplitCase{"a,b,c,d,e", 3, false, {"a", "b", "c"}},
                                           SplitCase{"a", 3, true, {"a", "", ""}},
                                           SplitCase{"", 3, true, {"", "", ""}},
                                           SplitCase{"a,b,", 3, true, {"a", "b", ""}},
                                           SplitCase{",,,", 3, true, {"", "", ","}},
                                           SplitCase{"a,,c", 3, false, {"a", "", "c"}}));

// The text is compared whole and not read as a number, so "01" and " 1" are off although their
// numeric value is 1. This differs from the flags among the project settings, where any number but
// zero is on.
TEST(RecordFields, FlagIsOnOnlyForExactlyOne) {
  EXPECT_TRUE(RecordFlag("1"));
  for (const char* off : {"0", "", "2", " 1", "1 ", "01", "yes", "-1"}) {
    EXPECT_FALSE(RecordFlag(off)) << "'" << off << "'";
  }
}

// The first five commas separate fields and later ones belong to the arguments. The two commas in
// a row give an empty icon file and do not shift the arguments.
TEST(ShortcutRecord, ArgumentsTakeTheRestOfTheRecord) {
  ShortcutRecord r =
      ParseShortcutRecord("App,C:\\Src\\app.exe,{ProgramGroup},{TargetDir},,/a,/b=1,2");
  EXPECT_EQ(r.name, "App");
  EXPECT_EQ(r.target, "C:\\Src\\app.exe");
  EXPECT_EQ(r.location, "{ProgramGroup}");
  EXPECT_EQ(r.workingFolder, "{TargetDir}");
  EXPECT_EQ(r.iconFile, "");
  EXPECT_EQ(r.arguments, "/a,/b=1,2");
  EXPECT_EQ(FormatShortcutRecord(r), "App,C:\\Src\\app.exe,{ProgramGroup},{TargetDir},,/a,/b=1,2");
}

// Writing back gives all six fields, so a record read with two commas is saved with five. The text
// changes, but it parses to the same fields.
TEST(ShortcutRecord, FewerCommasLeaveTheLastFieldsEmpty) {
  ShortcutRecord r = ParseShortcutRecord("App,C:\\a.exe,{DeskTop}");
  EXPECT_EQ(r.location, "{DeskTop}");
  EXPECT_EQ(r.workingFolder, "");
  EXPECT_EQ(r.arguments, "");
  EXPECT_EQ(FormatShortcutRecord(r), "App,C:\\a.exe,{DeskTop},,,");
}

// The written text is what the formatter must give for the parsed record; it differs from the
// input where a code or flag was not valid.
struct OtherFileCase {
  const char* text;
  int overwrite;
  int uninstall;
  bool shared, server, typeLibrary;
  const char* written;
};
CG_CASE_PRINTS_TEXT(OtherFileCase, text)

class OtherFileRecordTest : public ::testing::TestWithParam<OtherFileCase> {};

// The file and folder are compared with fixed texts, so each row has to begin with the same two
// fields.
TEST_P(OtherFileRecordTest, ReadsCodesAndFlags) {
  const OtherFileCase& c = GetParam();
  OtherFileRecord r = ParseOtherFileRecord(c.text);
  EXPECT_EQ(r.file, "C:\\a.dll");
  EXPECT_EQ(r.installFolder, "{WinSysDir}");
  EXPECT_EQ(r.overwriteCode, c.overwrite);
  EXPECT_EQ(r.uninstallCode, c.uninstall);
  EXPECT_EQ(r.shared, c.shared);
  EXPECT_EQ(r.registerServer, c.server);
  EXPECT_EQ(r.registerTypeLibrary, c.typeLibrary);
  EXPECT_EQ(FormatOtherFileRecord(r), c.written);
}

// Overwrite code 3 is accepted and 4 is not; uninstall code 2 is accepted and 3 is not. A bad code
// is replaced on reading, so writing the record back stores 0 in its place. This record has no
// field that takes the rest, which is why the junk in the last row is lost.
INSTANTIATE_TEST_SUITE_P(
    Records, OtherFileRecordTest,
    ::testing::Values(OtherFileCase{"C:\\a.dll,{WinSysDir},1,2,1,1,1", 1, 2, true, true, true,
                                    "C:\\a.dll,{WinSysDir},1,2,1,1,1"},
                      OtherFileCase{"C:\\a.dll,{WinSysDir},3,0,0,1,0", 3, 0, false, true, false,
                                    "C:\\a.dll,{WinSysDir},3,0,0,1,0"},
                      // Codes outside their tables read as ask; flags other than "1" are off.
                      OtherFileCase{"C:\\a.dll,{WinSysDir},4,3,yes,2,", 0, 0, false, false, false,
                                    "C:\\a.dll,{WinSysDir},0,0,0,0,0"},
                      OtherFileCase{"C:\\a.dll,{WinSysDir},-1,x", 0, 0, false, false, false,
                                    "C:\\a.dll,{WinSysDir},0,0,0,0,0"},
                      // Text after a seventh comma belongs to no field.
                      OtherFileCase{"C:\\a.dll,{WinSysDir},2,1,0,0,1,junk", 2, 1, false, false,
                                    true, "C:\\a.dll,{WinSysDir},2,1,0,0,1"}));

// The value is the seventh field and takes the rest, so the comma in its path is no separator, and
// the record is written back unchanged.
TEST(RegistryRecord, ValueKeepsItsCommas) {
  RegistryRecord r = ParseRegistryRecord("0,0,2,Software\\Maker,Path,1,C:\\a,b");
  EXPECT_FALSE(r.keepExisting);
  EXPECT_FALSE(r.keepAtUninstall);
  EXPECT_EQ(r.rootCode, kRootLocalMachine);
  EXPECT_EQ(r.subkey, "Software\\Maker");
  EXPECT_EQ(r.valueName, "Path");
  EXPECT_EQ(r.valueType, kRegistryString);
  EXPECT_EQ(r.value, "C:\\a,b");
  EXPECT_EQ(FormatRegistryRecord(r), "0,0,2,Software\\Maker,Path,1,C:\\a,b");
}

// Holds just the fields whose reading has rules; the subkey and the value name are plain text.
struct RegistryCase {
  const char* text;
  bool keepExisting, keepAtUninstall;
  int root;
  int type;
  const char* value;
};
CG_CASE_PRINTS_TEXT(RegistryCase, text)

class RegistryRecordTest : public ::testing::TestWithParam<RegistryCase> {};

TEST_P(RegistryRecordTest, ReadsFlagsRootAndType) {
  const RegistryCase& c = GetParam();
  RegistryRecord r = ParseRegistryRecord(c.text);
  EXPECT_EQ(r.keepExisting, c.keepExisting);
  EXPECT_EQ(r.keepAtUninstall, c.keepAtUninstall);
  EXPECT_EQ(r.rootCode, c.root);
  EXPECT_EQ(r.valueType, c.type);
  EXPECT_EQ(r.value, c.value);
}

// The short record "0,0,2,K" has no type field, and the empty text there reads as key only with an
// empty value. In the last row "on" is not "1", so keepExisting is off, and the value keeps even
// its trailing commas.
INSTANTIATE_TEST_SUITE_P(
    Records, RegistryRecordTest,
    ::testing::Values(
        RegistryCase{"1,1,1,K,,0,", true, true, kRootCurrentUser, kRegistryKeyOnly, ""},
        RegistryCase{"1,0,3,K,N,2,12", true, false, kRootUsers, kRegistryDword, "12"},
        RegistryCase{"0,1,0,K,N,3,01 02", false, true, kRootClasses, kRegistryBinary, "01 02"},
        // Root codes other than 1 to 3 read as the classes root.
        RegistryCase{"0,0,7,K,N,1,v", false, false, kRootClasses, kRegistryString, "v"},
        RegistryCase{"0,0,x,K,N,1,v", false, false, kRootClasses, kRegistryString, "v"},
        RegistryCase{"0,0,2,K", false, false, kRootLocalMachine, kRegistryKeyOnly, ""},
        RegistryCase{"on,1,2,K,N,1,v,w,,", false, true, kRootLocalMachine, kRegistryString,
                     "v,w,,"}));

// Six commas separate the seven fields and the rest is the value. The second record ends right
// after the sixth comma: its value is empty, and that comma is written again.
TEST(IniRecord, ValueKeepsItsCommasAndMayBeEmpty) {
  IniRecord r = ParseIniRecord("1,0,{WinIni},Desktop,Wallpaper,a,b");
  EXPECT_TRUE(r.keepExisting);
  EXPECT_FALSE(r.keepAtUninstall);
  EXPECT_EQ(r.iniFile, "{WinIni}");
  EXPECT_EQ(r.section, "Desktop");
  EXPECT_EQ(r.key, "Wallpaper");
  EXPECT_EQ(r.value, "a,b");
  EXPECT_EQ(FormatIniRecord(r), "1,0,{WinIni},Desktop,Wallpaper,a,b");

  IniRecord empty = ParseIniRecord("0,1,app.ini,S,K,");
  EXPECT_TRUE(empty.keepAtUninstall);
  EXPECT_EQ(empty.value, "");
  EXPECT_EQ(FormatIniRecord(empty), "0,1,app.ini,S,K,");
}

// Checks that no field has a fixed size, both for the last field, which takes the rest, and for
// one in the middle, which is cut out between two commas.
TEST(Records, LongRecordsAreKeptWhole) {
  std::string value(5000, 'v');
  RegistryRecord r = ParseRegistryRecord("0,0,2,K,N,1," + value);
  EXPECT_EQ(r.value, value);
  std::string folder(3000, 'f');
  OtherFileRecord o = ParseOtherFileRecord("C:\\a.dll," + folder + ",0,0,0,0,0");
  EXPECT_EQ(o.installFolder, folder);
}

// The two checks differ in the names they know: {WinIni} names a place for an INI file but is an
// ordinary relative name for a folder. The names are matched with case, so {winsysdir} counts as
// relative, while a blank before {InstallDir} does not hide it. An empty path means the install
// folder itself and is relative.
TEST(RecordPlaces, FoldersAndIniFilesBelowTheInstallFolder) {
  struct Case {
    const char* path;
    bool folderRelative;
    bool iniRelative;
  } cases[] = {
      {"Bin", true, true},           {"", true, true},
      {"C:\\Shared", false, false},  {"\\\\server\\share", false, false},
      {"{WinSysDir}", false, false}, {" {InstallDir}\\x", false, false},
      {"{WinIni}", true, false},     {"{winsysdir}", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsInstallRelativeFolder(c.path), c.folderRelative) << c.path;
    EXPECT_EQ(IsInstallRelativeIniFile(c.path), c.iniRelative) << c.path;
  }
}

}  // namespace
}  // namespace cg
