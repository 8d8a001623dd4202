// The validation of one build, inside the engine: it walks the table of
// build settings (builder/engine/validation_table.h) and runs the check of
// each. The checks of the general settings are in validation.cpp, those of
// the four list pages in validation_lists.cpp.
#pragma once

#include <string>
#include <vector>

#include "builder/engine/build_host.h"
#include "builder/engine/build_state.h"
#include "builder/engine/build_texts.h"
#include "builder/engine/project_source.h"
#include "builder/engine/validation_table.h"
#include "settings/records.h"

namespace cg {

// A setting's value while its step runs.
struct SettingValue {
  std::string text;   // what the install information gets: text as trimmed, "%ld", "1"/"0"
  long number = 0;    // integers, codes and switches
  std::string shown;  // what the report shows
  bool write = true;
  bool report = true;
};

class Validator {
 public:
  Validator(BuildHost& host, ProjectSource& project, BuildState* state)
      : host_(host),
        project_(project),
        state_(*state),
        info_(state->installInfo),
        report_(state->report) {}

  bool Run(const std::string& builderFolder);

 private:
  // Reads of the project, texts cut to the pages' 259 characters.
  std::string Text(const char* key);
  bool Flag(const char* key);
  bool Record(const std::string& key, size_t size, std::string* value);
  SettingValue Read(const BuildSetting& setting);

  // One row of the table: its switches, the page's report heading, the
  // value read, checked, written and reported.
  bool Step(const BuildSetting& setting);
  bool Check(const BuildSetting& setting, int page, SettingValue* value);

  // A message (a warning unless said otherwise) and the stop at a field.
  bool Stop(MessageKind kind, const std::string& text, int page, int control,
            const char* caption = kBuildCaption);
  bool StopSilently(int page, int control);
  // A warning about entry (1-based) of a list page, and the stop there.
  bool StopAtEntry(const std::string& text, int page, int list, int entry,
                   const char* caption = kBuildCaption);
  // An error that ends the build without pointing anywhere.
  bool Fail(const std::string& text);
  // The default offer: Yes puts the default into the field and goes on.
  bool Offer(const std::string& text, int page, int control, const std::string& value);
  // Defaults made from the title read it back from the install information.
  std::string TitleFromInfo();

  // A build-machine path tried relative to the source folder field first.
  std::string Resolve(const std::string& path);
  // The target-machine path of a file to install; false when it is none.
  bool InstallTimePath(const std::string& path, std::string* installPath);

  bool CreateTemporaryFiles();
  void ReadSwitches();
  bool RemoveOldOutputs();

  // The checks, by the table's SettingCheck.
  bool CheckTitle(const BuildSetting& setting, int page, SettingValue* value);
  bool CheckSourceFolder(const BuildSetting& setting, int page, SettingValue* value);
  bool CheckInstallFolder(const BuildSetting& setting, int page, SettingValue* value);
  bool CheckOutputFolder(const BuildSetting& setting, int page, SettingValue* value);
  bool CheckFileName(const BuildSetting& setting, int page, SettingValue* value);
  bool CheckVolumeSize(const BuildSetting& setting, int page, SettingValue* value);
  bool CheckWizardBitmap(const BuildSetting& setting, int page, SettingValue* value);
  bool CheckInfoText(const BuildSetting& setting, int page, SettingValue* value);
  bool CheckPostInfo(const BuildSetting& setting, int page, SettingValue* value);
  bool CheckProgram(const BuildSetting& setting, int page, SettingValue* value);
  bool CheckControlPanelName(const BuildSetting& setting, int page, SettingValue* value);
  bool CheckUninstallShortcut(const BuildSetting& setting, int page, SettingValue* value);
  // The list pages, each writing and reporting its records itself.
  bool CheckShortcuts(const BuildSetting& setting, int page);
  bool CheckOtherFiles(const BuildSetting& setting, int page);
  void WriteRegistry();
  bool CheckIni(int page);

  BuildHost& host_;
  ProjectSource& project_;
  BuildState& state_;
  InstallInfo& info_;
  BuildReport& report_;
  // The source folder as the General page's field holds it.
  std::string sourceField_;
  std::vector<OtherFileRecord> otherFiles_;
  // The page whose report heading was written last.
  int headedPage_ = -1;
};

}  // namespace cg
