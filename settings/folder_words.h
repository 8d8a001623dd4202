// Folder reserved words: the tokens in braces that stand for folders, drives,
// files and values of the target machine. The setup runtime replaces them at
// install time; the builder offers them in its pickers, tests paths against
// them and replaces two of them itself. Lean: linked into the runtime.
#pragma once

namespace cg {

// The words, compared case-sensitively, braces included.
constexpr char kWordWinDrive[] = "{WinDrive}";
constexpr char kWordWinDir[] = "{WinDir}";
constexpr char kWordWinSysDir[] = "{WinSysDir}";
constexpr char kWordProgramFiles[] = "{ProgramFiles}";
constexpr char kWordCommonFiles[] = "{CommonFiles}";
constexpr char kWordInstallDrive[] = "{InstallDrive}";
constexpr char kWordInstallDir[] = "{InstallDir}";
constexpr char kWordInstallFileDrive[] = "{InstallFileDrive}";
constexpr char kWordInstallFileDir[] = "{InstallFileDir}";
constexpr char kWordTempDir[] = "{TempDir}";
constexpr char kWordUserTempDir[] = "{UserTempDir}";
constexpr char kWordInstallDate[] = "{InstallDate}";
constexpr char kWordWinIni[] = "{WinIni}";
constexpr char kWordProgramGroup[] = "{ProgramGroup}";
constexpr char kWordProgramMenu[] = "{ProgramMenu}";
constexpr char kWordStartMenu[] = "{StartMenu}";
constexpr char kWordStartupMenu[] = "{StartupMenu}";
constexpr char kWordDeskTop[] = "{DeskTop}";
constexpr char kWordQuickLaunch[] = "{QuickLaunch}";
constexpr char kWordSendTo[] = "{SendTo}";
constexpr char kWordTargetDir[] = "{TargetDir}";
// Escapes for literal braces, turned into "{" and "}" after all other words.
constexpr char kWordOpenBrace[] = "{{}";
constexpr char kWordCloseBrace[] = "{}}";

// Groups a word belongs to (bits).
enum FolderWordGroup : unsigned {
  kPathWordGroup = 1,              // a path beginning with one is a target-machine path
  kShortcutLocationWordGroup = 2,  // a shortcut location must begin with one
  kFileWordGroup = 4,              // allowed only as a whole INI file name
  kValueWordGroup = 8,             // offered only for INI and registry values
  kBuilderReplacedWordGroup = 16,  // replaced while building, never reaching the target
};

struct FolderWord {
  const char* word;
  const char* label;  // shown in the pickers' menus; null when the word has none
  unsigned groups;
};

// Every word in table order: the eleven path words first.
extern const FolderWord kFolderWords[];
extern const int kFolderWordCount;
constexpr int kPathWordCount = 11;

// The word of the table that text begins with after leading blanks, among
// the words of the given groups; its index in kFolderWords, or -1.
int FindLeadingFolderWord(const char* text, unsigned groups);
// Nonzero when text, after leading blanks, begins with one of the eleven path
// words, so it names a folder of the target machine.
int StartsWithPathWord(const char* text);
// Nonzero when text, after leading blanks, begins with a shortcut location word.
int StartsWithShortcutLocationWord(const char* text);
// Nonzero when text, after leading blanks, begins with the file word {WinIni}.
int StartsWithFileWord(const char* text);
// Nonzero when text, trimmed of blanks, is exactly the file word {WinIni}.
int IsFileWordAlone(const char* text);

// The settings that offer words, each with its own list or menu.
enum class WordPicker {
  kDefInstallFolder,       // combo list of the General page's install folder
  kFallbackFolder,         // combo list of the registry folder editor
  kOtherFileFolder,        // combo list of an other file's install folder
  kShortcutLocation,       // combo list of a shortcut's location
  kShortcutWorkingFolder,  // combo list of a shortcut's working folder
  kShortcutArguments,      // menu beside a shortcut's arguments
  kIniFile,                // combo list of an INI entry's file
  kIniValue,               // menu beside an INI entry's value
  kRegistryValue,          // menu beside a registry entry's value data
  kInstallerProgram,       // combo list of the Run page's installer program
  kInstallerArguments,     // menu beside its arguments
  kRunAppProgram,          // combo list of the program run after installation
  kRunAppArguments,        // menu beside its arguments
  kUninstallProgram,       // combo list of the Uninstall page's program
  kUninstallArguments,     // menu beside its arguments
};

// One entry of a picker: the text shown (the word itself in combo lists, its
// label in menus) and the text inserted. A null text is a menu separator.
struct WordPickerItem {
  const char* text;
  const char* insert;
};

struct WordPickerList {
  const WordPickerItem* items;
  int count;
  int isMenu;  // nonzero: a pop-up menu of labels; zero: a combo list of words
};

// The items of a picker, in the order they are shown.
WordPickerList WordPickerItems(WordPicker picker);

// The item of the install folder list that starts a registry folder form; the
// page puts kRegistryFormStart into the field with the caret after the colon.
constexpr char kRegistryFormItem[] = "{Reg}";
constexpr char kRegistryFormStart[] = "{Reg:}";

}  // namespace cg
