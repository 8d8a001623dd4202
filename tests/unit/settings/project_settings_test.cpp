// A project's settings read from and written to its section: defaults of an
// empty section, present-but-empty values, numbered records with gaps and
// shortened lists, and the order in which a saved section lists its keys.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "settings/profile.h"
#include "settings/project_settings.h"
#include "settings/setting_lists.h"
#include "settings/setting_values.h"
#include "tests/unit/settings/case_name.h"
#include "tests/support/store_fixture.h"

namespace cg {
namespace test {
namespace {

using Names = std::vector<std::string>;

// Checks the loading and saving of a project's settings against a real store file. Most tests put
// raw text under the section Project1, load a ProjectSettings object from it and compare what its
// getters return; the saving tests go the other way and read the raw keys back with Value and
// Keys. The store file is the state shared between the steps of a test, so a Put has to come
// before the Loaded call that should see it. The parameterized suites hold one key per row and
// choose the text or the number getter by whether the row's text pointer is null.
class ProjectSettingsTest : public StoreTest {
 protected:
  // Builds a new object from the file as it stands at the call, so a second call shows what was
  // really stored and not what an earlier object still holds in memory.
  ProjectSettings Loaded() {
    ProjectSettings settings;
    settings.Load("Project1", Store().c_str());
    return settings;
  }
  // Goes through the store's own text writer, one key at a time; the tests that use it need no
  // WriteStore call before it.
  void Put(const char* key, const char* value) {
    WriteText("Project1", key, value, Store().c_str());
  }
};

// A non-null text makes the row a text comparison and leaves number unused; a null text makes it a
// numeric one. An empty string is non-null, so it stands for a text whose default is empty.
struct DefaultCase {
  const char* key;
  const char* text;  // Text and Volume size keys; null for numbers
  long number;
};
CG_CASE_PRINTS_TEXT(DefaultCase, key)

class EmptySectionTest : public ProjectSettingsTest,
                         public ::testing::WithParamInterface<DefaultCase> {};

// The section header is there but has no keys under it, so each value must come from the default
// of its key. Project1 is also listed in the Project section, as for a project that was created
// and never saved.
TEST_P(EmptySectionTest, LoadsTheDefault) {
  WriteStore({"[Project]", "Project1=Empty", "[Project1]"});
  ProjectSettings settings = Loaded();
  const DefaultCase& c = GetParam();
  // Title carries "" and is compared through Text, while ForceInstallFolder carries nullptr and is
  // compared through Number with 0.
  if (c.text) {
    EXPECT_EQ(settings.Text(c.key), c.text);
  } else {
    EXPECT_EQ(settings.Number(c.key), c.number);
  }
}

// VolumeSize is the one text here whose default is not empty. Among the numbers, the defaults
// other than 0 are the flags that start switched on and BackgroundColor1, so a getter that merely
// returned 0 for an absent key would fail on those rows.
INSTANTIATE_TEST_SUITE_P(
    Keys, EmptySectionTest,
    ::testing::Values(
        DefaultCase{"Title", "", 0}, DefaultCase{"SourceFolder", "", 0},
        DefaultCase{"DefInstallFolder", "", 0}, DefaultCase{"ForceInstallFolder", nullptr, 0},
        DefaultCase{"Language", nullptr, 0}, DefaultCase{"VolumeSize", "단일 볼륨", 0},
        DefaultCase{"ConfirmOverwriteSourceFolderFile", nullptr, 1},
        DefaultCase{"NeedRestart", nullptr, 0}, DefaultCase{"Background", nullptr, 0},
        DefaultCase{"Shadow", nullptr, 1}, DefaultCase{"BackgroundColor1", nullptr, 0xFF8000},
        DefaultCase{"BackgroundColor2", nullptr, 0}, DefaultCase{"LicenseInfo", nullptr, 0},
        DefaultCase{"PostInfoPath", "", 0}, DefaultCase{"AllowCancelPostInfo", nullptr, 1},
        DefaultCase{"Shortcut", nullptr, 0}, DefaultCase{"OpenProgramGroupFolder", nullptr, 1},
        DefaultCase{"MiscFile", nullptr, 0}, DefaultCase{"Registry", nullptr, 0},
        DefaultCase{"Ini", nullptr, 0}, DefaultCase{"SilentTool", nullptr, 0},
        DefaultCase{"RunApp", nullptr, 0}, DefaultCase{"AllowCancelRunApp", nullptr, 1},
        DefaultCase{"Uninstall", nullptr, 0}, DefaultCase{"UninstallType", nullptr, 0},
        DefaultCase{"CPLUninstall", nullptr, 1}, DefaultCase{"ShortcutUninstall", nullptr, 1},
        DefaultCase{"UninstallSilentTool", nullptr, 0},
        DefaultCase{"UninstallSilentToolArg", "", 0}));

// Fonts and lists have getters of their own and so do not fit the rows of DefaultCase; their
// defaults are checked here on the same kind of empty section.
TEST_F(ProjectSettingsTest, EmptySectionHasTheDefaultFontsAndNoRecords) {
  WriteStore({"[Project1]"});
  ProjectSettings settings = Loaded();
  const FontRecord& header = settings.Font("HeaderFont");
  EXPECT_EQ(header.height, -48);
  EXPECT_EQ(header.weight, 700);
  EXPECT_STREQ(header.faceName, "Times New Roman");
  const FontRecord& footer = settings.Font("FooterFont");
  EXPECT_EQ(footer.height, -13);
  EXPECT_STREQ(footer.faceName, "MS Sans Serif");
  // An absent first number already ends a list, so all four list kinds load as empty and not as
  // one blank record.
  for (ValueKind list : {ValueKind::kShortcutList, ValueKind::kOtherFileList,
                         ValueKind::kRegistryList, ValueKind::kIniList}) {
    EXPECT_TRUE(settings.Records(list).empty());
  }
}

// The raw text of one key and the value it must read as. As in DefaultCase, a null text sends the
// row to the numeric comparison.
struct PresentCase {
  const char* key;
  const char* stored;
  const char* text;  // expected text, or null for a number
  long number;
};
CG_CASE_PRINTS_TWO(PresentCase, key, stored)

class PresentValueTest : public ProjectSettingsTest,
                         public ::testing::WithParamInterface<PresentCase> {};

// The key under test is the only one in the section, so the result depends on its stored text and
// its default alone.
TEST_P(PresentValueTest, ReadsAsItsKindSays) {
  const PresentCase& c = GetParam();
  Put(c.key, c.stored);
  ProjectSettings settings = Loaded();
  if (c.text) {
    EXPECT_EQ(settings.Text(c.key), c.text);
  } else {
    EXPECT_EQ(settings.Number(c.key), c.number);
  }
}

// The rows fix how numbers are read. Leading digits count and the rest is ignored, so "2 (leave)"
// gives 2. Text without a number gives the default: "English" reads as 0 for Language, but "off"
// reads as 1 for Shadow. A flag turns anything but zero into 1, so 7 and -1 both give 1. Colours
// are hexadecimal, so "0000ff" is 255.
INSTANTIATE_TEST_SUITE_P(
    Values, PresentValueTest,
    ::testing::Values(
        // Present but empty: a text stays empty, a number takes its default.
        PresentCase{"VolumeSize", "", "", 0}, PresentCase{"Title", "", "", 0},
        PresentCase{"NeedRestart", "", nullptr, 0}, PresentCase{"Shadow", "", nullptr, 1},
        PresentCase{"CPLUninstall", " \t", nullptr, 1},
        PresentCase{"Language", "English", nullptr, 0}, PresentCase{"Language", "1", nullptr, 1},
        PresentCase{"UninstallType", "2 (leave)", nullptr, 2},
        PresentCase{"Background", "7", nullptr, 1}, PresentCase{"Background", "-1", nullptr, 1},
        PresentCase{"Background", "0", nullptr, 0}, PresentCase{"Shadow", "off", nullptr, 1},
        PresentCase{"BackgroundColor1", "0000ff", nullptr, 0xFF},
        PresentCase{"BackgroundColor2", "", nullptr, 0},
        // A quoted value keeps its quotes through the store.
        PresentCase{"SilentToolArg", "\"%1\"", "\"%1\"", 0},
        PresentCase{"RunAppArg", "'abc'", "'abc'", 0}));

// Of the 300 stored characters the first 259 come back and the other 41 are dropped without an
// error. The project store refuses names beyond the same length.
TEST_F(ProjectSettingsTest, TextIsReadWithRoomFor259Characters) {
  Put("Title", std::string(300, 't').c_str());
  EXPECT_EQ(Loaded().Text("Title"), std::string(259, 't'));
}

// The scan counts up from 1 and ends at the first absent number, so Shortcut3 is never seen. The
// save follows the same rule when it clears old numbers: with one record it looks at Shortcut2,
// finds it absent and stops, which keeps Shortcut3 in the file.
TEST_F(ProjectSettingsTest, RecordsStopAtTheFirstGapAndTheSaveLeavesWhatLiesBeyond) {
  Put("Shortcut1", "One,C:\\a.exe,{DeskTop},,,");
  Put("Shortcut3", "Three,C:\\c.exe,{DeskTop},,,");
  ProjectSettings settings = Loaded();
  EXPECT_EQ(settings.Records(ValueKind::kShortcutList), (Names{"One,C:\\a.exe,{DeskTop},,,"}));
  settings.Save("Project1", Store().c_str());
  EXPECT_EQ(Value("Project1", "Shortcut1"), "One,C:\\a.exe,{DeskTop},,,");
  EXPECT_EQ(Value("Project1", "Shortcut2"), kAbsentValue);
  EXPECT_EQ(Value("Project1", "Shortcut3"), "Three,C:\\c.exe,{DeskTop},,,");
}

// A key that is present but blank differs from an absent one: Ini2 and Ini3 yield no record, yet
// the scan goes on to Ini4. The loaded list has no holes, so the record from Ini4 becomes its
// second entry.
TEST_F(ProjectSettingsTest, BlankRecordsAreSkippedWithoutEndingTheScan) {
  Put("Ini1", "0,0,a.ini,S,K,1");
  Put("Ini2", " \t");
  Put("Ini3", "");
  Put("Ini4", "0,0,b.ini,S,K,2");
  EXPECT_EQ(Loaded().Records(ValueKind::kIniList), (Names{"0,0,a.ini,S,K,1", "0,0,b.ini,S,K,2"}));
}

// Saving a list has to delete the higher numbers left by a longer one, or the next load would read
// them as records again.
TEST_F(ProjectSettingsTest, ShorteningAListRemovesTheStaleNumbers) {
  std::vector<std::string> five;
  for (int i = 1; i <= 5; ++i) five.push_back("0,0,2,Key" + std::to_string(i) + ",N,1,v");
  SaveRecordList("Project1", "Registry", five, Store().c_str());
  ASSERT_EQ(Value("Project1", "Registry5"), five[4]);
  // Two records replace five, so Registry3 to Registry5 must go. They are given in reverse of
  // their old order to show that numbers follow the position in the list and not the former key.
  SaveRecordList("Project1", "Registry", {five[3], five[0]}, Store().c_str());
  EXPECT_EQ(Keys("Project1"), (Names{"Registry1", "Registry2"}));
  EXPECT_EQ(Value("Project1", "Registry1"), five[3]);
  EXPECT_EQ(Value("Project1", "Registry2"), five[0]);
  // An empty list has no first record to write, so clearing starts at Registry1 and leaves the
  // section without keys.
  SaveRecordList("Project1", "Registry", {}, Store().c_str());
  EXPECT_TRUE(Keys("Project1").empty());
}

// Records are not bound by the 259 characters of a text setting. The first value is 5032
// characters long and needs more room than the first read offers; the second just fills that room,
// where a full buffer could be mistaken for a cut value.
TEST_F(ProjectSettingsTest, LongRecordsAreReadWhole) {
  std::string value = "0,0,2,Software\\Maker,Data,3," + std::string(5000, 'f') + ",end";
  Put("Registry1", value.c_str());
  Put("Registry2", std::string(1039, 'x').c_str());  // exactly the first read's room
  EXPECT_EQ(Loaded().Records(ValueKind::kRegistryList), (Names{value, std::string(1039, 'x')}));
}

// Starts from a fresh object without a load, so a full save must write the defaults too, in the
// order of the kSettingKeys table.
TEST_F(ProjectSettingsTest, SavedSectionListsEveryKeyInPageOrder) {
  ProjectSettings settings;
  settings.MutableRecords(ValueKind::kShortcutList)->push_back("S,C:\\s.exe,{DeskTop},,,");
  settings.MutableRecords(ValueKind::kIniList)->push_back("0,0,a.ini,S,K,v");
  settings.Save("Project1", Store().c_str());
  Names expected;
  // The expected order is built from the table itself, so a key added there is covered without a
  // change here. A list with one record adds its name with the number 1, an empty list adds
  // nothing, and each other kind adds its bare name.
  for (int i = 0; i < kSettingKeyCount; ++i) {
    const SettingKey& key = kSettingKeys[i];
    if (key.kind == ValueKind::kShortcutList || key.kind == ValueKind::kIniList) {
      expected.push_back(std::string(key.name) + "1");
    } else if (!IsListKind(key.kind)) {
      expected.push_back(key.name);
    }
  }
  EXPECT_EQ(Keys("Project1"), expected);
  EXPECT_EQ(Value("Project1", "VolumeSize"), "단일 볼륨");
  // Colours are saved as six lower-case hexadecimal digits, padded with zeros, so 0 becomes
  // "000000".
  EXPECT_EQ(Value("Project1", "BackgroundColor1"), "ff8000");
  EXPECT_EQ(Value("Project1", "BackgroundColor2"), "000000");
  EXPECT_EQ(Value("Project1", "HeaderFont"), kDefaultHeaderFont);
  EXPECT_EQ(Value("Project1", "FooterFont"), kDefaultFooterFont);
  EXPECT_EQ(Value("Project1", "Shadow"), "1");
  EXPECT_EQ(Value("Project1", "Language"), "0");
  // An empty text is still written: the result is "" and not kAbsentValue, which matters because a
  // present but empty VolumeSize reads as empty while an absent one reads as its default.
  EXPECT_EQ(Value("Project1", "Title"), "");
}

// Sets a value of each storage form, checks the raw text of the less obvious ones and then loads
// them into a second object. Quotes in Title and the comma inside the registry value are there
// because they could be lost on the way.
TEST_F(ProjectSettingsTest, EveryKindSurvivesASaveAndALoad) {
  ProjectSettings settings;
  settings.SetText("Title", "Maker's \"Tool\"");
  settings.SetText("VolumeSize", "1.44M");
  settings.SetNumber("Language", 1);
  settings.SetNumber("Background", 5);  // a flag is stored as 1
  settings.SetNumber("Shadow", 0);
  settings.SetNumber("UninstallType", 2);
  settings.SetNumber("BackgroundColor2", 0x123456);
  // This is a copy, so the changes to weight and face name reach the settings only through
  // SetFont.
  FontRecord font = settings.Font("FooterFont");
  font.weight = 700;
  std::strcpy(font.faceName, "굴림");
  settings.SetFont("FooterFont", font);
  settings.MutableRecords(ValueKind::kRegistryList)
      ->push_back("0,0,2,Software\\Maker,Path,1,C:\\a,b");
  settings.Save("Project1", Store().c_str());
  EXPECT_EQ(Value("Project1", "Background"), "1");
  EXPECT_EQ(Value("Project1", "BackgroundColor2"), "123456");
  // Font numbers are hexadecimal. The untouched height of -13 is written as the 32-bit pattern
  // fffffff3, the weight of 700 as 2bc, and the face name stands last as plain text.
  EXPECT_EQ(Value("Project1", "FooterFont"), "ffffff,fffffff3,0,0,0,2bc,0,0,0,0,1,2,1,22,굴림");

  ProjectSettings back = Loaded();
  EXPECT_EQ(back.Text("Title"), "Maker's \"Tool\"");
  EXPECT_EQ(back.Text("VolumeSize"), "1.44M");
  EXPECT_EQ(back.Number("Language"), 1);
  EXPECT_EQ(back.Number("Background"), 1);
  EXPECT_EQ(back.Number("Shadow"), 0);
  EXPECT_EQ(back.Number("UninstallType"), 2);
  EXPECT_EQ(back.Number("BackgroundColor2"), 0x123456);
  EXPECT_EQ(back.Font("FooterFont").weight, 700);
  EXPECT_STREQ(back.Font("FooterFont").faceName, "굴림");
  EXPECT_EQ(back.Records(ValueKind::kRegistryList),
            (Names{"0,0,2,Software\\Maker,Path,1,C:\\a,b"}));
}

// The stored record ends after its fourteenth field. The numbers are still used, ffffffe0 being
// -32, and the missing name reads as empty instead of falling back to the default face.
TEST_F(ProjectSettingsTest, FontWithoutFaceNameKeepsOtherFieldsAndSavesAnEmptyFace) {
  Put("HeaderFont", "ff,ffffffe0,0,0,0,190,0,0,0,0,3,2,1,12");
  ProjectSettings settings = Loaded();
  EXPECT_EQ(settings.Font("HeaderFont").height, -32);
  EXPECT_STREQ(settings.Font("HeaderFont").faceName, "");
  settings.SavePage(kWindowPage, "Project1", Store().c_str());
  // The colour is padded from ff to 0000ff, and the closing comma marks the face field, which is
  // written even when empty.
  EXPECT_EQ(Value("Project1", "HeaderFont"), "0000ff,ffffffe0,0,0,0,190,0,0,0,0,3,2,1,12,");
}

// Saving one page must not write the keys of the others. The second save adds the run page's keys
// after MiscFile, which stays in place, so the order in the file follows the order of the saves
// when pages are saved singly.
TEST_F(ProjectSettingsTest, OnePageSavesOnlyItsOwnKeys) {
  ProjectSettings settings;
  settings.SavePage(kOtherFilesPage, "Project1", Store().c_str());
  EXPECT_EQ(Keys("Project1"), (Names{"MiscFile"}));
  settings.SavePage(kRunPage, "Project1", Store().c_str());
  EXPECT_EQ(Keys("Project1"),
            (Names{"MiscFile", "SilentTool", "SilentToolPath", "SilentToolArg", "HideWizardWindow",
                   "DeleteSilentTool", "RunApp", "RunAppPath", "RunAppArg", "AllowCancelRunApp"}));
}

// These functions read one key straight from the file without a ProjectSettings object, yet must
// give the same defaults as a full load. VolumeSize is absent and gives its default, while Title
// is present and stays empty.
TEST_F(ProjectSettingsTest, SingleKeysReadWithTheTablesDefaults) {
  Put("Title", "");
  Put("Language", "1");
  const char* file = Store().c_str();
  EXPECT_EQ(ReadSettingText("Project1", "VolumeSize", file), "단일 볼륨");
  EXPECT_EQ(ReadSettingText("Project1", "Title", file), "");
  // The default comes back as the table spells it, "0", and not in the six-digit form that a save
  // would write.
  EXPECT_EQ(ReadSettingText("Project1", "BackgroundColor2", file), "0");
  EXPECT_EQ(ReadSettingText("Project1", "HeaderFont", file), kDefaultHeaderFont);
  EXPECT_EQ(ReadSettingNumber("Project1", "Language", file), 1);
  EXPECT_EQ(ReadSettingNumber("Project1", "AllowCancelRunApp", file), 1);
  EXPECT_EQ(ReadSettingNumber("Project1", "NeedRestart", file), 0);
  EXPECT_EQ(ReadSettingNumber("Project1", "BackgroundColor1", file), 0xFF8000);
  // A name outside the table reads as empty or 0 instead of failing, and so does a number asked of
  // the text key Title.
  EXPECT_EQ(ReadSettingText("Project1", "NoSuchKey", file), "");
  EXPECT_EQ(ReadSettingNumber("Project1", "NoSuchKey", file), 0);
  EXPECT_EQ(ReadSettingNumber("Project1", "Title", file), 0);
}

// A setter whose name is unknown or of another kind is ignored without an error. The object is
// never loaded, so Shadow's 1 also shows that construction alone sets the defaults.
TEST(ProjectSettingsNames, MisusedNamesChangeNothing) {
  ProjectSettings settings;
  settings.SetText("Shadow", "text into a flag");
  settings.SetNumber("Title", 5);
  settings.SetText("NoSuchKey", "x");
  EXPECT_EQ(settings.Number("Shadow"), 1);
  EXPECT_EQ(settings.Text("Title"), "");
  EXPECT_EQ(settings.Text("NoSuchKey"), "");
  EXPECT_EQ(settings.Number("NoSuchKey"), 0);
  // A kind that is not a list has no records to hand out, so the result is null and must be
  // checked wherever the kind is not known to be a list.
  EXPECT_EQ(settings.MutableRecords(ValueKind::kText), nullptr);
}

}  // namespace
}  // namespace test
}  // namespace cg
