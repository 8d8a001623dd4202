// The checks of the four list pages: shortcuts, other files, registry and
// INI entries, each record reported under its project number.
#include "builder/engine/build_files.h"
#include "builder/engine/page_fields.h"
#include "builder/engine/text_format.h"
#include "builder/engine/validator.h"
#include "platform/path_rules_std.h"
#include "settings/builder_words.h"
#include "settings/folder_words.h"
#include "settings/install_info_keys.h"
#include "settings/project_keys.h"
#include "settings/record_limits.h"
#include "settings/registry_folder.h"

namespace cg {

namespace {

using build::FileExists;
using build::Printf;

struct NumberedRecord {
  std::string text;
  bool keptAtUninstall;
};

// Records kept at uninstall come first in the package, each group in
// project order, numbered from 1: the uninstaller removes the rest from the
// top.
void WriteKeptFirst(InstallInfo& info, const char* section, const char* keyFormat,
                    const std::vector<NumberedRecord>& records) {
  int number = 0;
  for (bool kept : {true, false})
    for (const NumberedRecord& record : records)
      if (record.keptAtUninstall == kept)
        info.WriteText(section, Printf(keyFormat, ++number), record.text);
}

// A code outside its table reads as its first entry.
int CodeIn(int code, int last) { return code >= 1 && code <= last ? code : 0; }

// Setup reads each record of the install information into a buffer of its
// size and would act on a record cut short: a wrong path, a lost argument.
bool FitsRecord(const std::string& record, unsigned size) { return record.size() < size; }

// A registry record goes into the package as the store holds it, read no
// longer than setup reads it.
static_assert(kProjectRegistryRecordSize <= kRegistryRecordSize,
              "a registry record read from the store must fit setup's read");

}  // namespace

bool Validator::CheckShortcuts(const BuildSetting& setting, int page) {
  const int list = setting.control;
  std::string text;
  for (int n = 1; Record(Printf(kKeyShortcutRecord, n), kProjectShortcutRecordSize, &text); ++n) {
    ShortcutRecord record = ParseShortcutRecord(text);
    std::string target = Resolve(record.target);
    std::string icon = Resolve(record.iconFile);
    report_.Format(kLabelShortcutRecord, n, record.name.c_str(), target.c_str(),
                   record.location.c_str(), record.arguments.c_str(), record.workingFolder.c_str(),
                   icon.c_str());
    if (!FileExists(target)) return StopAtEntry(kTextShortcutTargetNotFound, page, list, n);
    std::string installTarget;
    if (!InstallTimePath(target, &installTarget))
      return StopAtEntry(kTextShortcutTargetNotInstalled, page, list, n);
    std::string location = TrimBlanks(record.location);
    if (!StartsWithShortcutLocationWord(location.c_str()))
      return StopAtEntry(kTextShortcutLocationWithoutWord, page, list, n, kShortcutCaption);
    if (location.compare(0, sizeof kWordProgramGroup - 1, kWordProgramGroup) == 0) {
      std::string group = TrimBlanksAndBackslashes(Text(kKeyProgramGroupName));
      if (group.empty()) {
        group = TitleFromInfo();
        if (!Offer(Printf(kTextOfferShortcutGroup, group.c_str()), page, field::kProgramGroupName,
                   group))
          return false;
        // Into the store at once: the rest of this build reads it from there.
        project_.WriteValue(kKeyProgramGroupName, group);
      }
      record.location = ReplaceProgramGroup(record.location, group);
    }
    std::string targetFolder = FolderPart(installTarget);
    record.arguments = ReplaceTargetDir(record.arguments, targetFolder);
    record.workingFolder = ReplaceTargetDir(record.workingFolder, targetFolder);
    std::string installIcon;
    if (!IsBlank(icon)) {
      if (!FileExists(icon)) return StopAtEntry(kTextShortcutIconNotFound, page, list, n);
      if (!InstallTimePath(icon, &installIcon))
        return StopAtEntry(kTextShortcutIconNotInstalled, page, list, n);
    }
    std::string rewritten = Printf("%s,%s,%s,%s,%s,%s", record.name.c_str(), installTarget.c_str(),
                                   record.location.c_str(), record.workingFolder.c_str(),
                                   installIcon.c_str(), record.arguments.c_str());
    // Five commas between the six fields.
    if (!FitsRecord(rewritten, kShortcutRecordSize))
      return StopAtEntry(Printf(kTextShortcutRecordTooLong, int(kShortcutRecordSize - 1 - 5)), page,
                         list, n);
    info_.WriteText(kSectionShortcut, Printf(kInfoShortcutRecord, n), rewritten);
  }
  return true;
}

bool Validator::CheckOtherFiles(const BuildSetting& setting, int page) {
  const int list = setting.control;
  for (size_t i = 0; i < otherFiles_.size(); ++i) {
    const OtherFileRecord& record = otherFiles_[i];
    int n = static_cast<int>(i + 1);
    if (!FileExists(record.file)) return StopAtEntry(kTextOtherFileNotFound, page, list, n);
    if (record.registerServer && !build::ExportsName(record.file, "DllRegisterServer"))
      return StopAtEntry(kTextOtherFileNoServerExport, page, list, n);
    std::string folder = record.installFolder;
    if (IsInstallRelativeFolder(folder)) folder = JoinPath(kWordInstallDir, folder);
    report_.Format(kLabelOtherFileRecord, n, record.file.c_str(), folder.c_str(),
                   kWordsOverwrite[CodeIn(record.overwriteCode, 3)],
                   kWordsUninstall[CodeIn(record.uninstallCode, 2)],
                   record.shared ? kWordShared : "",
                   record.registerServer ? kWordRegisterServer : "",
                   record.registerTypeLibrary ? kWordRegisterTypeLibrary : "");
    std::string installPath = JoinPath(folder, FileNamePart(record.file));
    std::string codes = Printf(",%d,%d,%s,%s,%s", record.overwriteCode, record.uninstallCode,
                               record.shared ? "1" : "0", record.registerServer ? "1" : "0",
                               record.registerTypeLibrary ? "1" : "0");
    if (!FitsRecord(installPath + codes, kMiscFileRecordSize))
      return StopAtEntry(
          Printf(kTextOtherFileRecordTooLong, int(kMiscFileRecordSize - 1 - codes.size())), page,
          list, n);
    info_.WriteText(kSectionMiscFile, Printf(kInfoMiscFileRecord, n), installPath + codes);
  }
  return true;
}

// No registry entry is ever refused: each is reported and written unchanged.
void Validator::WriteRegistry() {
  std::vector<NumberedRecord> records;
  std::string text;
  for (int n = 1; Record(Printf(kKeyRegistryRecord, n), kProjectRegistryRecordSize, &text); ++n) {
    RegistryRecord record = ParseRegistryRecord(text);
    records.push_back({text, record.keepAtUninstall});
    report_.Format(kLabelRegistryRecord, n, kRegistryRootLongNames[CodeIn(record.rootCode, 3)],
                   record.subkey.c_str(), record.valueName.c_str(),
                   kWordsRegistryType[CodeIn(record.valueType, 3)], record.value.c_str(),
                   record.keepExisting ? kWordKeepExisting : "",
                   record.keepAtUninstall ? kWordKeepRegistryAtUninstall : "");
  }
  WriteKeptFirst(info_, kSectionRegistry, kInfoRegistryRecord, records);
}

// INI files named neither absolutely nor with a path word lie in the install
// folder; the records are renumbered as the registry's are.
bool Validator::CheckIni(int page) {
  std::vector<NumberedRecord> records;
  std::string text;
  for (int n = 1; Record(Printf(kKeyIniRecord, n), kProjectIniRecordSize, &text); ++n) {
    IniRecord record = ParseIniRecord(text);
    std::string file = TrimBlanks(record.iniFile);
    if (IsInstallRelativeIniFile(file)) file = JoinPath(kWordInstallDir, file);
    report_.Format(kLabelIniRecord, n, file.c_str(), record.section.c_str(), record.key.c_str(),
                   record.value.c_str(), record.keepExisting ? kWordKeepExisting : "",
                   record.keepAtUninstall ? kWordKeepIniAtUninstall : "");
    std::string rewritten = Printf(
        "%s,%s,%s,%s,%s,%s", record.keepExisting ? "1" : "0", record.keepAtUninstall ? "1" : "0",
        file.c_str(), record.section.c_str(), record.key.c_str(), record.value.c_str());
    // The two switches and five commas.
    if (!FitsRecord(rewritten, kIniRecordSize))
      return StopAtEntry(Printf(kTextIniRecordTooLong, int(kIniRecordSize - 1 - 7)), page,
                         field::kIniList, n);
    records.push_back({rewritten, record.keepAtUninstall});
  }
  WriteKeptFirst(info_, kSectionIni, kInfoIniRecord, records);
  return true;
}

}  // namespace cg
