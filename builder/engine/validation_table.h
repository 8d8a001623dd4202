// The settings a build checks, in the order it checks them: for each, the
// project key it reads (kind, default and page are the schema's), how the
// text is trimmed, which check it gets, where its value goes in the install
// information file, its line in the report, the field a refusal points at
// and the check's messages. The checks themselves are code
// (builder/engine/validation.cpp); everything else a setting needs is here.
#pragma once

namespace cg {

// How a text is taken from the store before it is checked.
enum class SettingTrim {
  kNone,
  kBlanks,                // spaces and tabs at both ends
  kBlanksAndBackslashes,  // also backslashes
  kFolder,                // trimmed, then one trailing backslash dropped (a drive keeps it)
};

// The check a setting gets beyond being read, written and reported.
enum class SettingCheck {
  kNone,               // the value as read
  kTitle,              // a blank title: the project's display name offered
  kSourceFolder,       // an existing folder
  kInstallFolder,      // the four forms of the default install folder
  kOutputFolder,       // absolute, outside the source folder, created
  kFileName,           // a blank name offered from the title; ".exe" added
  kLanguage,           // reported as the language's name
  kVolumeSize,         // one of the choices or a number of bytes
  kWizardBitmap,       // blank (the built-in picture) or a bitmap file
  kInfoText,           // a text file shown as a block; the switch is what gets written
  kPostInfo,           // a web address or a file installed
  kShortcuts,          // every shortcut record
  kOpenedGroup,        // the group whose folder is opened at the end, when named
  kOtherFiles,         // every other-file record
  kRegistry,           // every registry record, those kept at uninstall first
  kIni,                // every INI record, the same way
  kProgram,            // a program run by the setup: a path word or a file installed
  kUninstallType,      // reported by its meaning
  kControlPanelName,   // a blank name offered from the title
  kUninstallShortcut,  // the program group and the shortcut's name
  kUninstallMethod,    // at least one way to uninstall
};

// The messages of a check, as far as it has them.
struct SettingTexts {
  const char* blank;     // nothing given; a default offer when it holds "%s"
  const char* notFound;  // no such file or folder
  // Given but not usable: not a bitmap, not a volume size, not absolute, or a
  // file that is not among those installed.
  const char* wrong;
};

struct BuildSetting {
  const char* key;   // project key
  const char* when;  // a further switch that must be on, or null
  SettingTrim trim;
  SettingCheck check;
  const char* section;  // install information section and key, or null: not written
  const char* infoKey;
  const char* label;  // report line, or null
  // Only for a check that can refuse: the field it points at and its messages.
  int control;
  SettingTexts texts;
};

extern const BuildSetting kBuildSettings[];
extern const int kBuildSettingCount;

// The switch of a page, without which none of its settings is built, or null.
const char* PageSwitch(int page);

}  // namespace cg
