// The folder reserved words: groups tested by prefix, and the pickers that
// offer them on each page and dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/folder_words.h"
#include "tests/unit/settings/case_name.h"

namespace cg {
namespace {

// Checks the reserved folder words from three sides: which group a text falls into by its leading
// word, what the word table holds, and which words each picker offers. Table and pickers are tied
// together at the end, where each menu label is looked up in the table by the word it inserts. The
// expected picker contents are cut from two parallel lists, kPathWords and kPathLabels, so their
// order matters to many rows.
struct PrefixCase {
  const char* text;
  bool pathWord;
  bool shortcutLocation;
  bool fileWord;
  bool fileWordAlone;
};
// The text alone is enough for the name, as no two rows print alike: the blanks around " {WinIni}
// \t" turn into underscores and keep it apart from "{WinIni}".
CG_CASE_PRINTS_TEXT(PrefixCase, text)

class FolderWordPrefixTest : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(FolderWordPrefixTest, ClassifiesText) {
  const PrefixCase& c = GetParam();
  // The functions' results are compared with 0 first, so any nonzero answer counts as true.
  EXPECT_EQ(StartsWithPathWord(c.text) != 0, c.pathWord) << c.text;
  EXPECT_EQ(StartsWithShortcutLocationWord(c.text) != 0, c.shortcutLocation) << c.text;
  EXPECT_EQ(StartsWithFileWord(c.text) != 0, c.fileWord) << c.text;
  EXPECT_EQ(IsFileWordAlone(c.text) != 0, c.fileWordAlone) << c.text;
}

// Leading spaces and tabs are skipped, but the word must come first, so "Bin\\{InstallDir}"
// belongs to no group. "{InstallDate}" and "{TargetDir}" are known words too, only of groups not
// asked for here. IsFileWordAlone allows blanks around "{WinIni}" and nothing else, so "{WinIni}x"
// passes only the prefix test.
INSTANTIATE_TEST_SUITE_P(
    Texts, FolderWordPrefixTest,
    ::testing::Values(PrefixCase{"{WinDrive}\\Temp", true, false, false, false},
                      PrefixCase{"{ProgramFiles}\\Maker", true, false, false, false},
                      PrefixCase{"  \t{InstallDir}", true, false, false, false},
                      PrefixCase{"{UserTempDir}\\setup.exe", true, false, false, false},
                      PrefixCase{"{InstallFileDir}", true, false, false, false},
                      // Words compare with their case.
                      PrefixCase{"{windir}\\Temp", false, false, false, false},
                      PrefixCase{"C:\\Program Files", false, false, false, false},
                      PrefixCase{"Bin\\{InstallDir}", false, false, false, false},
                      PrefixCase{"{InstallDate}", false, false, false, false},
                      PrefixCase{"{TargetDir}\\x", false, false, false, false},
                      PrefixCase{"{DeskTop}", false, true, false, false},
                      PrefixCase{"{DeskTop}\\Tools", false, true, false, false},
                      PrefixCase{"{ProgramGroup}\\Help", false, true, false, false},
                      PrefixCase{"{ProgramMenu}", false, true, false, false},
                      PrefixCase{"{StartMenu}", false, true, false, false},
                      PrefixCase{"{StartupMenu}", false, true, false, false},
                      PrefixCase{"{QuickLaunch}", false, true, false, false},
                      PrefixCase{"{SendTo}", false, true, false, false},
                      PrefixCase{"{Desktop}", false, false, false, false},
                      PrefixCase{"{WinIni}", false, false, true, true},
                      PrefixCase{" {WinIni} \t", false, false, true, true},
                      PrefixCase{"{WinIni}\\app.ini", false, false, true, false},
                      PrefixCase{"{WinIni}x", false, false, true, false},
                      PrefixCase{"", false, false, false, false}));

TEST(FolderWords, TableHoldsEveryWordOnceWithItsGroups) {
  int pathWords = 0;
  int locationWords = 0;
  for (int i = 0; i < kFolderWordCount; ++i) {
    // Starting at i + 1 compares each pair once and never a word with itself.
    for (int j = i + 1; j < kFolderWordCount; ++j) {
      EXPECT_STRNE(kFolderWords[i].word, kFolderWords[j].word);
    }
    // Groups are bits, and a word can carry more than one: "{ProgramGroup}" is both a shortcut
    // location and a word the builder replaces.
    if (kFolderWords[i].groups & kPathWordGroup) {
      EXPECT_LT(i, kPathWordCount) << "path words come first";
      ++pathWords;
    }
    if (kFolderWords[i].groups & kShortcutLocationWordGroup) ++locationWords;
  }
  // Adding a path word or a location word to the table means changing these totals as well.
  EXPECT_EQ(pathWords, 11);
  EXPECT_EQ(locationWords, 7);
  int program = FindLeadingFolderWord("{ProgramGroup}", kBuilderReplacedWordGroup);
  // A word that is not found gives -1, so the test has to stop here before the result is used as
  // an index.
  ASSERT_GE(program, 0);
  EXPECT_STREQ(kFolderWords[program].word, "{ProgramGroup}");
  int target = FindLeadingFolderWord("{TargetDir}", kBuilderReplacedWordGroup);
  ASSERT_GE(target, 0);
  EXPECT_STREQ(kFolderWords[target].label, "대상 디렉토리");
  // "{ProgramMenu}" starts a shortcut location, but the group mask leaves it out of this search.
  EXPECT_EQ(FindLeadingFolderWord("{ProgramMenu}", kBuilderReplacedWordGroup), -1);
  int date = FindLeadingFolderWord("{InstallDate}", kValueWordGroup);
  ASSERT_GE(date, 0);
  EXPECT_STREQ(kFolderWords[date].label, "설치 일자 (YYYY-MM-DD)");
}

// Shown texts of a picker, with "-" for a menu separator.
std::vector<std::string> Shown(WordPicker picker) {
  WordPickerList list = WordPickerItems(picker);
  std::vector<std::string> texts;
  // A separator has a null text, from which no std::string may be built, so the dash stands in for
  // it.
  for (int i = 0; i < list.count; ++i)
    texts.push_back(list.items[i].text ? list.items[i].text : "-");
  return texts;
}

// In the order the pickers show them. The first five end at "{CommonFiles}" and the first ten
// leave out only "{UserTempDir}"; a word inserted or moved here changes what First cuts for the
// rows below.
const std::vector<std::string> kPathWords = {
    "{WinDrive}",       "{WinDir}",       "{WinSysDir}",  "{ProgramFiles}",
    "{CommonFiles}",    "{InstallDrive}", "{InstallDir}", "{InstallFileDrive}",
    "{InstallFileDir}", "{TempDir}",      "{UserTempDir}"};
// Each label stands at the index of its word in kPathWords, so the same count cuts matching parts
// from both lists.
const std::vector<std::string> kPathLabels = {"윈도우즈 드라이브",
                                              "윈도우즈 디렉토리",
                                              "윈도우즈 시스템 디렉토리",
                                              "'Program Files' 디렉토리",
                                              "'Common Files' 디렉토리",
                                              "설치 드라이브",
                                              "설치 디렉토리",
                                              "설치화일 드라이브",
                                              "설치화일 디렉토리",
                                              "임시 디렉토리",
                                              "사용자 임시 디렉토리"};

std::vector<std::string> First(const std::vector<std::string>& list, size_t n) {
  // n must not exceed the size of the list, since an iterator past its end is undefined.
  return std::vector<std::string>(list.begin(), list.begin() + n);
}
// The first list is taken by value, so it can be extended and returned without touching the
// caller's list.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct PickerCase {
  WordPicker picker;
  bool isMenu;
  // Labels where the picker is a menu, the words themselves where it is not.
  std::vector<std::string> shown;
};
// The number of the enumerator makes the name, which is unique because each picker has one row.
// Reordering the enumerators renames the cases.
inline void PrintTo(const PickerCase& c, std::ostream* os) {
  *os << "picker" << static_cast<int>(c.picker);
}

class WordPickerTest : public ::testing::TestWithParam<PickerCase> {};

TEST_P(WordPickerTest, OffersItsWordsInOrder) {
  const PickerCase& c = GetParam();
  EXPECT_EQ(WordPickerItems(c.picker).isMenu != 0, c.isMenu);
  EXPECT_EQ(Shown(c.picker), c.shown);
}

// Only kOtherFileFolder, kInstallerProgram and kInstallerArguments offer the eleventh path word,
// "{UserTempDir}". The INI and registry value menus add the date after a separator.
INSTANTIATE_TEST_SUITE_P(
    Pickers, WordPickerTest,
    ::testing::Values(
        PickerCase{WordPicker::kDefInstallFolder, false, Concat(First(kPathWords, 5), {"{Reg}"})},
        PickerCase{WordPicker::kFallbackFolder, false, First(kPathWords, 5)},
        PickerCase{WordPicker::kOtherFileFolder, false, kPathWords},
        PickerCase{WordPicker::kShortcutLocation,
                   false,
                   {"{ProgramGroup}", "{DeskTop}", "{StartMenu}", "{ProgramMenu}", "{StartupMenu}",
                    "{QuickLaunch}", "{SendTo}"}},
        PickerCase{WordPicker::kShortcutWorkingFolder, false,
                   Concat({"{TargetDir}"}, First(kPathWords, 10))},
        PickerCase{WordPicker::kShortcutArguments, true,
                   Concat({"대상 디렉토리"}, First(kPathLabels, 10))},
        PickerCase{WordPicker::kIniFile, false, Concat({"{WinIni}"}, First(kPathWords, 10))},
        PickerCase{WordPicker::kIniValue, true,
                   Concat(First(kPathLabels, 10), {"-", "설치 일자 (YYYY-MM-DD)"})},
        PickerCase{WordPicker::kRegistryValue, true,
                   Concat(First(kPathLabels, 10), {"-", "설치 일자 (YYYY-MM-DD)"})},
        PickerCase{WordPicker::kInstallerProgram, false, kPathWords},
        PickerCase{WordPicker::kInstallerArguments, true, kPathLabels},
        PickerCase{WordPicker::kRunAppProgram, false, First(kPathWords, 10)},
        PickerCase{WordPicker::kRunAppArguments, true, First(kPathLabels, 10)},
        PickerCase{WordPicker::kUninstallProgram, false, First(kPathWords, 10)},
        PickerCase{WordPicker::kUninstallArguments, true, First(kPathLabels, 10)}));

TEST(WordPicker, MenusInsertTheWordOfTheirLabel) {
  for (WordPicker picker : {WordPicker::kShortcutArguments, WordPicker::kIniValue,
                            WordPicker::kInstallerArguments, WordPicker::kUninstallArguments}) {
    WordPickerList list = WordPickerItems(picker);
    for (int i = 0; i < list.count; ++i) {
      if (!list.items[i].text) continue;
      // All group bits are set, so the word is found whatever group it belongs to. The lookup
      // needs only a leading word; the comparison after it makes sure that nothing follows the
      // word in the inserted text.
      int word = FindLeadingFolderWord(list.items[i].insert, ~0u);
      ASSERT_GE(word, 0) << list.items[i].text;
      EXPECT_STREQ(kFolderWords[word].word, list.items[i].insert);
      EXPECT_STREQ(kFolderWords[word].label, list.items[i].text);
    }
  }
  WordPickerList install = WordPickerItems(WordPicker::kDefInstallFolder);
  // The last entry shows "{Reg}" but inserts "{Reg:}", with a colon, so shown and inserted text
  // differ here even though this picker is no menu.
  EXPECT_STREQ(install.items[install.count - 1].insert, "{Reg:}");
}

}  // namespace
}  // namespace cg
