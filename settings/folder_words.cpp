/*
 * Holds one table of reserved words with their group bits and, built from the same word constants,
 * the item lists that the pickers show. The test functions skip leading blanks and then compare
 * the start of the text, either through the table and a group mask or directly with the file word.
 * WordPickerItems maps a picker to one of the constant arrays, sometimes to just its first items,
 * so the order of the items is part of the logic. Nothing here is modified at run time, and the
 * returned lists point into these arrays.
 */
#include "settings/folder_words.h"
#include "platform/path_rules.h"

#include "platform/text_rules.h"

namespace cg {

namespace {

constexpr char kLabelWinDrive[] = "윈도우즈 드라이브";
constexpr char kLabelWinDir[] = "윈도우즈 디렉토리";
constexpr char kLabelWinSysDir[] = "윈도우즈 시스템 디렉토리";
constexpr char kLabelProgramFiles[] = "'Program Files' 디렉토리";
constexpr char kLabelCommonFiles[] = "'Common Files' 디렉토리";
constexpr char kLabelInstallDrive[] = "설치 드라이브";
constexpr char kLabelInstallDir[] = "설치 디렉토리";
constexpr char kLabelInstallFileDrive[] = "설치화일 드라이브";
constexpr char kLabelInstallFileDir[] = "설치화일 디렉토리";
constexpr char kLabelTempDir[] = "임시 디렉토리";
constexpr char kLabelUserTempDir[] = "사용자 임시 디렉토리";
constexpr char kLabelInstallDate[] = "설치 일자 (YYYY-MM-DD)";
constexpr char kLabelTargetDir[] = "대상 디렉토리";

}  // namespace

// Each word ends at its closing brace and none is the beginning of another, so the order does not
// affect matching: "{InstallDir}" cannot match "{InstallDrive}". The order does fix the indexes
// that FindLeadingFolderWord returns. The two brace escapes have no group bits, so no mask can
// find them.
const FolderWord kFolderWords[] = {
    {kWordWinDrive, kLabelWinDrive, kPathWordGroup},
    {kWordWinDir, kLabelWinDir, kPathWordGroup},
    {kWordWinSysDir, kLabelWinSysDir, kPathWordGroup},
    {kWordProgramFiles, kLabelProgramFiles, kPathWordGroup},
    {kWordCommonFiles, kLabelCommonFiles, kPathWordGroup},
    {kWordInstallDrive, kLabelInstallDrive, kPathWordGroup},
    {kWordInstallDir, kLabelInstallDir, kPathWordGroup},
    {kWordInstallFileDrive, kLabelInstallFileDrive, kPathWordGroup},
    {kWordInstallFileDir, kLabelInstallFileDir, kPathWordGroup},
    {kWordTempDir, kLabelTempDir, kPathWordGroup},
    {kWordUserTempDir, kLabelUserTempDir, kPathWordGroup},
    {kWordInstallDate, kLabelInstallDate, kValueWordGroup},
    {kWordWinIni, nullptr, kFileWordGroup},
    {kWordProgramGroup, nullptr, kShortcutLocationWordGroup | kBuilderReplacedWordGroup},
    {kWordProgramMenu, nullptr, kShortcutLocationWordGroup},
    {kWordStartMenu, nullptr, kShortcutLocationWordGroup},
    {kWordStartupMenu, nullptr, kShortcutLocationWordGroup},
    {kWordDeskTop, nullptr, kShortcutLocationWordGroup},
    {kWordQuickLaunch, nullptr, kShortcutLocationWordGroup},
    {kWordSendTo, nullptr, kShortcutLocationWordGroup},
    {kWordTargetDir, kLabelTargetDir, kBuilderReplacedWordGroup},
    {kWordOpenBrace, nullptr, 0},
    {kWordCloseBrace, nullptr, 0},
};
const int kFolderWordCount = sizeof(kFolderWords) / sizeof(kFolderWords[0]);

namespace {

const char* SkipBlanks(const char* text) {
  while (IsBlankChar(*text)) ++text;
  return text;
}

// The path words in table order, as combo items and as menu items. The lists
// without {UserTempDir} are the first ten of these: that working folder is
// gone by the time an installed program or shortcut could use it.
#define CG_PATH_WORD_ITEMS                                                                        \
  {kWordWinDrive, kWordWinDrive}, {kWordWinDir, kWordWinDir}, {kWordWinSysDir, kWordWinSysDir},   \
      {kWordProgramFiles, kWordProgramFiles}, {kWordCommonFiles, kWordCommonFiles},               \
      {kWordInstallDrive, kWordInstallDrive}, {kWordInstallDir, kWordInstallDir},                 \
      {kWordInstallFileDrive, kWordInstallFileDrive}, {kWordInstallFileDir, kWordInstallFileDir}, \
  {                                                                                               \
    kWordTempDir, kWordTempDir                                                                    \
  }
// Keeps the same order as the word list above, because the shortened lists cut both arrays at the
// same count. The label is shown and the word is inserted.
#define CG_PATH_LABEL_ITEMS                                                                        \
  {kLabelWinDrive, kWordWinDrive}, {kLabelWinDir, kWordWinDir}, {kLabelWinSysDir, kWordWinSysDir}, \
      {kLabelProgramFiles, kWordProgramFiles}, {kLabelCommonFiles, kWordCommonFiles},              \
      {kLabelInstallDrive, kWordInstallDrive}, {kLabelInstallDir, kWordInstallDir},                \
      {kLabelInstallFileDrive, kWordInstallFileDrive},                                             \
      {kLabelInstallFileDir, kWordInstallFileDir}, {                                               \
    kLabelTempDir, kWordTempDir                                                                    \
  }

// The registry form must stay last, since the fallback picker takes the first five items of this
// array. A folder word added here has to go before it and raise that count.
const WordPickerItem kInstallFolderItems[] = {
    {kWordWinDrive, kWordWinDrive},       {kWordWinDir, kWordWinDir},
    {kWordWinSysDir, kWordWinSysDir},     {kWordProgramFiles, kWordProgramFiles},
    {kWordCommonFiles, kWordCommonFiles}, {kRegistryFormItem, kRegistryFormStart},
};
// The fallback folder list is the install folder list without the registry form.
const int kFallbackFolderItemCount = 5;

const WordPickerItem kAllPathWordItems[] = {CG_PATH_WORD_ITEMS,
                                            {kWordUserTempDir, kWordUserTempDir}};
const WordPickerItem kAllPathLabelItems[] = {CG_PATH_LABEL_ITEMS,
                                             {kLabelUserTempDir, kWordUserTempDir}};
// Eleven path words less one gives 10, the number of leading items used from either array above.
// {UserTempDir} must therefore remain the last item in both.
const int kLastingPathWordCount = kPathWordCount - 1;

const WordPickerItem kShortcutLocationItems[] = {
    {kWordProgramGroup, kWordProgramGroup},
    {kWordDeskTop, kWordDeskTop},
    {kWordStartMenu, kWordStartMenu},
    {kWordProgramMenu, kWordProgramMenu},
    {kWordStartupMenu, kWordStartupMenu},
    {kWordQuickLaunch, kWordQuickLaunch},
    {kWordSendTo, kWordSendTo},
};
const WordPickerItem kWorkingFolderItems[] = {{kWordTargetDir, kWordTargetDir}, CG_PATH_WORD_ITEMS};
const WordPickerItem kShortcutArgumentItems[] = {{kLabelTargetDir, kWordTargetDir},
                                                 CG_PATH_LABEL_ITEMS};
const WordPickerItem kIniFileItems[] = {{kWordWinIni, kWordWinIni}, CG_PATH_WORD_ITEMS};
// The null pair draws a separator between the folder labels and the install date, which is a value
// and not a path.
const WordPickerItem kValueItems[] = {
    CG_PATH_LABEL_ITEMS, {nullptr, nullptr}, {kLabelInstallDate, kWordInstallDate}};

#undef CG_PATH_WORD_ITEMS
#undef CG_PATH_LABEL_ITEMS

// N is deduced from the array, so the count follows when items are added. The list keeps a pointer
// to the array, which must outlive it; the arrays passed here have static storage.
template <int N>
WordPickerList List(const WordPickerItem (&items)[N], int isMenu) {
  return WordPickerList{items, N, isMenu};
}

}  // namespace

// A word qualifies when it shares at least one bit with groups, so a mask may combine several
// groups. With kPathWordGroup, "  {WinDir}\fonts" skips the two blanks and gives index 1.
int FindLeadingFolderWord(const char* text, unsigned groups) {
  text = SkipBlanks(text);
  for (int i = 0; i < kFolderWordCount; ++i) {
    if ((kFolderWords[i].groups & groups) && StartsWith(text, kFolderWords[i].word)) return i;
  }
  return -1;
}

// The test is for index >= 0 because 0 is a valid find, {WinDrive}. "{InstallDate}" gives 0 here,
// as it lies outside the path group.
int StartsWithPathWord(const char* text) {
  return FindLeadingFolderWord(text, kPathWordGroup) >= 0;
}

int StartsWithShortcutLocationWord(const char* text) {
  return FindLeadingFolderWord(text, kShortcutLocationWordGroup) >= 0;
}

// Text may follow the word, so "{WinIni}.bak" passes here but fails in IsFileWordAlone.
int StartsWithFileWord(const char* text) { return StartsWith(SkipBlanks(text), kWordWinIni); }

int IsFileWordAlone(const char* text) {
  text = SkipBlanks(text);
  if (!StartsWith(text, kWordWinIni)) return 0;
  // sizeof counts the terminator: 9 - 1 = 8 characters are skipped, and the rest must be blank.
  return IsBlank(text + sizeof(kWordWinIni) - 1);
}

// Menus pair the label arrays with isMenu 1, and combo lists pair the word arrays with 0. The
// caller must not free the items.
WordPickerList WordPickerItems(WordPicker picker) {
  switch (picker) {
    case WordPicker::kDefInstallFolder:
      return List(kInstallFolderItems, 0);
    case WordPicker::kFallbackFolder:
      return WordPickerList{kInstallFolderItems, kFallbackFolderItemCount, 0};
    case WordPicker::kOtherFileFolder:
    case WordPicker::kInstallerProgram:
      return List(kAllPathWordItems, 0);
    case WordPicker::kShortcutLocation:
      return List(kShortcutLocationItems, 0);
    case WordPicker::kShortcutWorkingFolder:
      return List(kWorkingFolderItems, 0);
    case WordPicker::kShortcutArguments:
      return List(kShortcutArgumentItems, 1);
    case WordPicker::kIniFile:
      return List(kIniFileItems, 0);
    case WordPicker::kIniValue:
    case WordPicker::kRegistryValue:
      return List(kValueItems, 1);
    case WordPicker::kInstallerArguments:
      return List(kAllPathLabelItems, 1);
    case WordPicker::kRunAppProgram:
    case WordPicker::kUninstallProgram:
      // Stops at ten items, which leaves {UserTempDir} out of the list.
      return WordPickerList{kAllPathWordItems, kLastingPathWordCount, 0};
    case WordPicker::kRunAppArguments:
    case WordPicker::kUninstallArguments:
      return WordPickerList{kAllPathLabelItems, kLastingPathWordCount, 1};
  }
  // Reached when picker holds a value outside the cases above; the zero count keeps a caller's
  // loop from touching the null pointer.
  return WordPickerList{nullptr, 0, 0};
}

}  // namespace cg
