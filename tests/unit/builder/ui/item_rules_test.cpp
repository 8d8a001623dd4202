// What the item dialogs make of typed fields: shortcut names and locations,
// the other-file entries, the kinds of install folders and INI files, the
// registry type rules and the list columns that hold record codes.
#include "builder/ui/rules/item_rules.h"

#include <gtest/gtest.h>

namespace cg {
namespace ui {
namespace {

// Checks the rules that turn typed dialog text into stored values, without opening a dialog. Most
// tests walk a table of typed text and expected result, and print the input when a row fails.
// Several functions return a verdict and hand the cleaned text back through a pointer, so both are
// compared. The column tests also convert codes to text and back, because the list shows text
// where the record holds a code.
TEST(ItemRules, FolderFieldLosesOneTrailingBackslashButADriveRootKeepsIt) {
  struct Case {
    const char* typed;
    const char* folder;
  } cases[] = {
      {"  {InstallDir}\\Bin\\ ", "{InstallDir}\\Bin"},
      {"C:\\", "C:\\"},
      {"\tC:\\Dist\\\\", "C:\\Dist\\"},
      {"Bin", "Bin"},
      {" \t", ""},
  };
  // Only one backslash is taken off, so "C:\Dist\\" keeps the other. "C:\" keeps its own, since
  // "C:" alone means the current folder of that drive.
  for (const Case& c : cases) EXPECT_EQ(TrimFolderField(c.typed), c.folder) << c.typed;
}

// The extension is cut at the last dot, so tool.v2.exe gives tool.v2. For .profile nothing is left
// before the dot, which leads to noname as an empty target does.
TEST(ItemRules, ShortcutNameFallsBackToTheTargetsNameThenNoname) {
  struct Case {
    const char* typed;
    const char* target;
    const char* name;
  } cases[] = {
      {" \\My App\\ ", "C:\\Src\\app.exe", "My App"},
      {"", "C:\\Src\\app.exe", "app"},
      {" \t\\", "C:\\Src\\tool.v2.exe", "tool.v2"},
      {"", "C:\\Src\\README", "README"},
      {"", "C:\\Src\\.profile", "noname"},
      {"", "", "noname"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortcutName(c.typed, c.target), c.name) << c.target;
}

// A blank field means {ProgramGroup}. The words are matched with their letter case, so {Desktop}
// is refused where {DeskTop} passes, and {InstallDir} is a folder word but no place for a
// shortcut.
TEST(ItemRules, ShortcutLocationMustBeginWithALocationWord) {
  struct Case {
    const char* typed;
    bool accepted;
    const char* location;
  } cases[] = {
      {"", true, "{ProgramGroup}"},
      {"  ", true, "{ProgramGroup}"},
      {"{DeskTop}", true, "{DeskTop}"},
      {" {ProgramGroup}\\Tools\\ ", true, "{ProgramGroup}\\Tools"},
      {"{SendTo}", true, "{SendTo}"},
      {"Desktop", false, "Desktop"},
      {"{Desktop}", false, "{Desktop}"},
      {"C:\\Links", false, "C:\\Links"},
      {"{InstallDir}", false, "{InstallDir}"},
  };
  for (const Case& c : cases) {
    std::string location;
    EXPECT_EQ(ShortcutLocation(c.typed, &location), c.accepted) << c.typed;
    // Compared for refused rows too: the trimmed text is handed back either way.
    EXPECT_EQ(location, c.location) << c.typed;
  }
}

TEST(ItemRules, FileEntriesAreTheTrimmedPiecesBetweenSemicolonsWithTheirPlace) {
  std::string field = " C:\\Dist\\*.dll;  ; C:\\Dist\\readme.txt\t;Dist\\a.dll";
  std::vector<FileEntry> entries = SplitFileEntries(field);
  // The blank piece between two semicolons gives no entry, so four pieces make three.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].text, "C:\\Dist\\*.dll");
  EXPECT_EQ(entries[1].text, "C:\\Dist\\readme.txt");
  EXPECT_EQ(entries[2].text, "Dist\\a.dll");
  // Start and length must mark the trimmed text within the original field, not the piece with its
  // blanks.
  for (const FileEntry& entry : entries)
    EXPECT_EQ(field.substr(entry.start, entry.length), entry.text);
  EXPECT_TRUE(SplitFileEntries(" ;\t; ").empty());
  EXPECT_TRUE(SplitFileEntries("").empty());
}

TEST(ItemRules, ChosenFilesAreJoinedToTheirFolderUnlessAbsolute) {
  std::string text;
  ASSERT_TRUE(JoinChosenFiles("C:\\Dist", {"a.dll", "b.dll", "D:\\c.txt"}, 65536, &text));
  EXPECT_EQ(text, "C:\\Dist\\a.dll; C:\\Dist\\b.dll; D:\\c.txt");
  ASSERT_TRUE(JoinChosenFiles("C:\\", {"x"}, 65536, &text));
  EXPECT_EQ(text, "C:\\x");
  // The first path takes 13 bytes, and "; C:\Dist\b.dll" would make 28, over the limit of 20. The
  // call fails but leaves the entries that fitted, with none cut in half.
  EXPECT_FALSE(JoinChosenFiles("C:\\Dist", {"a.dll", "b.dll"}, 20, &text));
  EXPECT_EQ(text, "C:\\Dist\\a.dll");
}

// An unknown word, a wrong letter case or a word not meant for files, such as {ProgramGroup},
// counts as a relative folder.
TEST(ItemRules, OtherFileFolderKinds) {
  struct Case {
    const char* folder;
    PlaceKind kind;
  } cases[] = {
      {"", PlaceKind::kEmpty},
      {"C:\\Shared", PlaceKind::kAbsolute},
      {"\\\\server\\share", PlaceKind::kAbsolute},
      {"{WinSysDir}", PlaceKind::kWordLed},
      {"{UserTempDir}\\x", PlaceKind::kWordLed},
      {"Bin", PlaceKind::kRelative},
      {"{winsysdir}", PlaceKind::kRelative},
      {"{ProgramGroup}", PlaceKind::kRelative},
  };
  for (const Case& c : cases) EXPECT_EQ(OtherFileFolderKind(c.folder), c.kind) << c.folder;
}

// {WinIni} stands for a whole file, so anything behind it gets a kind of its own. {UserTempDir}
// leads a path for other files but not here.
TEST(ItemRules, IniFileKindsWithTheWinIniWordAlone) {
  struct Case {
    const char* file;
    PlaceKind kind;
  } cases[] = {
      {" ", PlaceKind::kEmpty},
      {"{WinIni}", PlaceKind::kWordLed},
      {" {WinIni} ", PlaceKind::kWordLed},
      {"{WinIni}\\x.ini", PlaceKind::kWinIniWithMore},
      {"{WinDir}\\x.ini", PlaceKind::kWordLed},
      {"C:\\app.ini", PlaceKind::kAbsolute},
      {"app.ini", PlaceKind::kRelative},
      {"{UserTempDir}\\x.ini", PlaceKind::kRelative},
  };
  for (const Case& c : cases) EXPECT_EQ(IniFileKind(c.file), c.kind) << c.file;
}

// Name and value both blank give type 0, the key alone. Type 1 keeps the blanks of its value,
// while type 2 trims them and needs both a name and a value.
TEST(ItemRules, RegistryFieldsTypesAndFaults) {
  struct Case {
    const char* subkey;
    const char* name;
    int chosen;
    const char* value;
    RegistryFault fault;
    int type;
    const char* storedSubkey;
    const char* storedValue;
  } cases[] = {
      {"\\Software\\Maker\\ ", "", 1, "", RegistryFault::kNone, 0, "Software\\Maker", ""},
      {"Software\\Maker", "Path", 1, " C:\\a ", RegistryFault::kNone, 1, "Software\\Maker",
       " C:\\a "},
      {"Software\\Maker", "", 1, "default", RegistryFault::kNone, 1, "Software\\Maker", "default"},
      {"Software\\Maker", "", 2, "1", RegistryFault::kValueName, 2, "Software\\Maker", ""},
      {"Software\\Maker", "Count", 2, "  ", RegistryFault::kValue, 2, "Software\\Maker", ""},
      {"Software\\Maker", "Count", 2, " 7 ", RegistryFault::kNone, 2, "Software\\Maker", "7"},
      {"Software\\Maker", "Blob", 3, "01 02", RegistryFault::kNone, 3, "Software\\Maker", "01 02"},
      {" \\ ", "Path", 1, "x", RegistryFault::kSubkey, 0, "", ""},
  };
  for (const Case& c : cases) {
    RegistryFields fields;
    EXPECT_EQ(CheckRegistryFields(c.subkey, c.name, c.chosen, c.value, &fields), c.fault)
        << c.subkey << "/" << c.name;
    // After a fault the fields are not compared, so the last columns of those rows are mere
    // filler.
    if (c.fault != RegistryFault::kNone) continue;
    EXPECT_EQ(fields.valueType, c.type) << c.name;
    EXPECT_EQ(fields.subkey, c.storedSubkey);
    EXPECT_EQ(fields.value, c.storedValue);
  }
}

TEST(ItemRules, RegistryKeyColumnSplitsAtTheFirstBackslash) {
  EXPECT_EQ(RegistryKeyColumn(2, "Software\\Maker"), "HKEY_LOCAL_MACHINE\\Software\\Maker");
  // A number outside the known roots falls back to the first root instead of failing.
  EXPECT_EQ(RegistryKeyColumn(9, "x"), "HKEY_CLASSES_ROOT\\x");
  int root = -1;
  std::string subkey;
  SplitRegistryKeyColumn("HKEY_USERS\\.DEFAULT\\Software", &root, &subkey);
  EXPECT_EQ(root, 3);
  EXPECT_EQ(subkey, ".DEFAULT\\Software");
  // An unknown root name gives 0 but still loses its part before the backslash.
  SplitRegistryKeyColumn("HKLM\\Software", &root, &subkey);
  EXPECT_EQ(root, 0);
  EXPECT_EQ(subkey, "Software");
}

// Each code must survive the trip to text and back. Matching is exact, so one trailing blank makes
// a text unknown and gives the last code.
TEST(ItemRules, CodeTextsGoBackToTheirCodesAndUnknownTextsToTheLast) {
  for (int code = 0; code <= 3; ++code) EXPECT_EQ(OverwriteCodeOfText(OverwriteText(code)), code);
  for (int code = 0; code <= 2; ++code) EXPECT_EQ(UninstallCodeOfText(UninstallText(code)), code);
  EXPECT_EQ(OverwriteCodeOfText("겹쳐쓰기 "), 3);
  EXPECT_EQ(UninstallCodeOfText(""), 2);
  // The other direction falls back to the first text, not the last.
  EXPECT_STREQ(OverwriteText(7), OverwriteText(0));
  EXPECT_TRUE(MarkIsOn(MarkText(true)));
  EXPECT_FALSE(MarkIsOn(MarkText(false)));
}

}  // namespace
}  // namespace ui
}  // namespace cg
