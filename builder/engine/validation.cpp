/*
 * Checks a project's settings before a build and writes the install information and the report as
 * it goes. Run creates the two temporary files, reads the switches, passes each row of the
 * settings table through Step and finally checks the old outputs. Step reads a value, lets Check
 * refuse or change it, then writes its text to the install information and its shown form to the
 * report. Rows build on earlier ones: the title is read back from the install information, and the
 * source and output folders from the shared state. The first refusal ends the run, and
 * ValidateAndPrepare then deletes the temporary files.
 */
#include "builder/engine/validation.h"

#include <stdio.h>

#include "builder/engine/build_files.h"
#include "builder/engine/build_time.h"
#include "builder/engine/package_output.h"
#include "builder/engine/page_fields.h"
#include "builder/engine/text_format.h"
#include "builder/engine/validator.h"
#include "platform/drive_type.h"
#include "platform/file_io.h"
#include "platform/path_rules_std.h"
#include "settings/folder_words.h"
#include "settings/install_info_keys.h"
#include "settings/project_keys.h"
#include "settings/record_limits.h"
#include "settings/registry_folder.h"
#include "settings/schema.h"
#include "settings/volume_size.h"

namespace cg {

namespace {
using build::FileExists;
using build::Printf;

// Values longer than the pages' buffers are cut as the builder's own reads
// cut them.
std::string Cut(const std::string& text, size_t size) {
  // size counts the terminating null of a buffer: with size 10, nine characters stay whole and a
  // tenth is cut off.
  return text.size() < size ? text : text.substr(0, size - 1);
}

std::string Trimmed(const std::string& text, SettingTrim trim) {
  switch (trim) {
    case SettingTrim::kBlanks:
      return TrimBlanks(text);
    case SettingTrim::kBlanksAndBackslashes:
      return TrimBlanksAndBackslashes(text);
    case SettingTrim::kFolder:
      return NormaliseFolder(text);
    case SettingTrim::kNone:
      break;
  }
  return text;
}

// A web address shown after installation instead of a file.
const char kWebScheme[] = "http:";

}  // namespace

std::string Validator::Text(const char* key) {
  return Cut(ReadSettingText(project_, key), kTextSize);
}

bool Validator::Flag(const char* key) { return ReadSettingFlag(project_, key); }

// False for a missing record is what ends the loop over numbered records.
bool Validator::Record(const std::string& key, size_t size, std::string* value) {
  if (!project_.ReadValue(key, value)) return false;
  *value = Cut(*value, size);
  return true;
}

// Fills the forms of a value: text for the install information, shown for the report, and number
// for flags, integers and codes. The key must be in the schema, since the entry found is used
// without a test.
SettingValue Validator::Read(const BuildSetting& setting) {
  SettingValue value;
  switch (FindSettingKey(setting.key)->kind) {
    case ValueKind::kFlag:
      // Any nonzero number becomes 1 here, so a stored "5" is written as "1".
      value.number = ReadSettingFlag(project_, setting.key);
      value.text = value.number ? "1" : "0";
      value.shown = BuildReport::YesNo(value.number != 0);
      break;
    case ValueKind::kInteger:
    case ValueKind::kCode:
      value.number = ReadSettingInteger(project_, setting.key);
      value.text = value.shown = Printf("%ld", value.number);
      break;
    default:
      value.text = value.shown = Trimmed(Text(setting.key), setting.trim);
      break;
  }
  return value;
}

// Tells the user first and then leads them to the field. The false result lets a check refuse with
// a single return statement.
bool Validator::Stop(MessageKind kind, const std::string& text, int page, int control,
                     const char* caption) {
  host_.Message(kind, text, caption);
  host_.ShowPageField(page, control);
  return false;
}

// For a question the user has just declined: another message would tell them nothing new.
bool Validator::StopSilently(int page, int control) {
  host_.ShowPageField(page, control);
  return false;
}

// Like Stop, but leads to one entry of a list control instead of a field.
bool Validator::StopAtEntry(const std::string& text, int page, int list, int entry,
                            const char* caption) {
  host_.Message(MessageKind::kWarning, text, caption);
  host_.ShowListEntry(page, list, entry);
  return false;
}

// For failures that no field of a page can put right, so no page is shown.
bool Validator::Fail(const std::string& text) {
  host_.Message(MessageKind::kError, text, kBuildCaption);
  return false;
}

// Asks whether to fill a field with a proposed value. Yes writes it to the page and returns true;
// no shows the field and returns false. The value being checked was read earlier and is not
// changed here, so the caller has to take over the proposal itself.
bool Validator::Offer(const std::string& text, int page, int control, const std::string& value) {
  if (!host_.Message(MessageKind::kQuestion, text, kBuildCaption))
    return StopSilently(page, control);
  host_.WritePageField(page, control, value);
  return true;
}

// Reads the title that Step has already written, so a name accepted in CheckTitle counts as well.
// The title's row must therefore come before every row whose check calls this.
std::string Validator::TitleFromInfo() { return info_.Read(kSectionGeneral, kInfoTitle); }

std::string Validator::Resolve(const std::string& path) {
  // Relative paths are resolved against the source folder as the page field holds it, which
  // CheckSourceFolder keeps apart from the stored one.
  return build::ResolveInSourceFolder(path, sourceField_);
}

// Turns a path on this machine into the place where the package will install that file; false
// means the package does not install it. With source folder C:\App, C:\App\bin\a.exe becomes
// bin\a.exe below the install folder word. A file outside the source folder is looked up among the
// other files, where the first record naming it decides the folder.
bool Validator::InstallTimePath(const std::string& path, std::string* installPath) {
  std::string relative;
  if (PathBelowFolder(path, state_.sourceFolder, &relative)) {
    *installPath = JoinPath(kWordInstallDir, relative);
    return true;
  }
  if (state_.otherFiles) {
    for (const OtherFileRecord& record : otherFiles_) {
      if (EqualNoCase(record.file, path)) {
        *installPath = JoinPath(record.installFolder, FileNamePart(path));
        return true;
      }
    }
  }
  return false;
}

bool Validator::CreateTemporaryFiles() {
  std::string folder;
  if (!build::FindTempFolder(&folder)) return Fail(kTextNoTemporaryFiles);
  if (!build::CreateTempFile(folder, "_cg", &state_.installInfoPath))
    return Fail(kTextNoTemporaryFiles);
  // When the second file fails, the first is removed and its path cleared, so the later cleanup
  // has nothing left to delete for it.
  if (!build::CreateTempFile(folder, "_cg", &state_.reportPath)) {
    build::RemoveFile(state_.installInfoPath);
    state_.installInfoPath.clear();
    return Fail(kTextNoTemporaryFiles);
  }
  state_.buildTime = CurrentBuildTime();
  report_.WriteHead(state_.buildTime.parts);
  return true;
}

// The switches as the validation finds them; the other files are needed
// from the shortcuts on, to tell which files are installed.
void Validator::ReadSwitches() {
  state_.licenseShown = Flag(kKeyLicenseInfo);
  state_.preInfoShown = Flag(kKeyPreInfo);
  state_.postInfoShown = Flag(kKeyPostInfo);
  state_.otherFiles = Flag(kKeyMiscFile);
  // With the switch off the records stay unread and otherFiles_ stays empty.
  if (!state_.otherFiles) return;
  std::string record;
  // Records count from 1 and reading ends at the first gap: with 1, 2 and 4 stored, the fourth is
  // not read.
  for (int n = 1; Record(Printf(kKeyMiscFileRecord, n), kProjectOtherFileRecordSize, &record); ++n)
    otherFiles_.push_back(ParseOtherFileRecord(record));
}

// Handles one row of the table. A row whose page switch or own condition is off counts as passed
// and leaves no trace in either file.
bool Validator::Step(const BuildSetting& setting) {
  int page = FindSettingKey(setting.key)->page;
  const char* pageSwitch = PageSwitch(page);
  if (pageSwitch && !Flag(pageSwitch)) return true;
  if (setting.when && !Flag(setting.when)) return true;
  // A heading is written when the page changes from the row before. The rows of a page must stay
  // together in the table, or its heading would appear again.
  if (page != headedPage_) {
    report_.Write(kReportHeadings[page]);
    headedPage_ = page;
  }
  SettingValue value = Read(setting);
  // The check comes before both writes because it may replace text and shown, or clear write and
  // report to keep the value out of one of them.
  if (!Check(setting, page, &value)) return false;
  if (setting.section && value.write) info_.WriteText(setting.section, setting.infoKey, value.text);
  if (setting.label && value.report) report_.Format(setting.label, value.shown.c_str());
  return true;
}

bool Validator::Check(const BuildSetting& setting, int page, SettingValue* value) {
  switch (setting.check) {
    case SettingCheck::kNone:
      return true;
    case SettingCheck::kTitle:
      return CheckTitle(setting, page, value);
    case SettingCheck::kSourceFolder:
      return CheckSourceFolder(setting, page, value);
    case SettingCheck::kInstallFolder:
      return CheckInstallFolder(setting, page, value);
    case SettingCheck::kOutputFolder:
      return CheckOutputFolder(setting, page, value);
    case SettingCheck::kFileName:
      return CheckFileName(setting, page, value);
    case SettingCheck::kLanguage:
      // 1 is English; every other number is shown as Korean.
      value->shown = value->number == 1 ? kWordEnglish : kWordKorean;
      return true;
    case SettingCheck::kVolumeSize:
      return CheckVolumeSize(setting, page, value);
    case SettingCheck::kWizardBitmap:
      return CheckWizardBitmap(setting, page, value);
    case SettingCheck::kInfoText:
      return CheckInfoText(setting, page, value);
    case SettingCheck::kPostInfo:
      return CheckPostInfo(setting, page, value);
    case SettingCheck::kShortcuts:
      return CheckShortcuts(setting, page);
    case SettingCheck::kOpenedGroup:
      // Without a name there is no group folder to open.
      value->write = value->report = !value->text.empty();
      return true;
    case SettingCheck::kOtherFiles:
      return CheckOtherFiles(setting, page);
    case SettingCheck::kRegistry:
      WriteRegistry();
      return true;
    case SettingCheck::kIni:
      return CheckIni(page);
    case SettingCheck::kProgram:
      return CheckProgram(setting, page, value);
    case SettingCheck::kUninstallType:
      // The range guards the index into the three words. A number outside it is left out of the
      // report but is still passed on as text.
      value->report = value->number >= 0 && value->number <= 2;
      if (value->report) value->shown = kWordsUninstallType[value->number];
      return true;
    case SettingCheck::kControlPanelName:
      return CheckControlPanelName(setting, page, value);
    case SettingCheck::kUninstallShortcut:
      return CheckUninstallShortcut(setting, page, value);
    case SettingCheck::kUninstallMethod:
      // At least one of the two ways to uninstall must be switched on.
      if (!Flag(kKeyCPLUninstall) && !Flag(kKeyShortcutUninstall))
        return Stop(MessageKind::kWarning, setting.texts.blank, page, setting.control);
      return true;
  }
  return true;
}

// A blank title is replaced by the project's display name if the user agrees. Setting value->text
// makes Step write the accepted name, which TitleFromInfo reads later.
bool Validator::CheckTitle(const BuildSetting& setting, int page, SettingValue* value) {
  if (!value->text.empty()) return true;
  std::string name = TrimBlanksAndBackslashes(project_.DisplayName());
  if (!Offer(Printf(setting.texts.blank, name.c_str()), page, setting.control, name)) return false;
  value->text = value->shown = name;
  return true;
}

bool Validator::CheckSourceFolder(const BuildSetting& setting, int page, SettingValue* value) {
  // Both forms of the folder are kept: the stored one decides what lies inside the source tree,
  // the page field's one resolves relative paths.
  state_.sourceFolder = value->text;
  sourceField_ = NormaliseFolder(host_.ReadPageField(page, setting.control));
  if (state_.sourceFolder.empty())
    return Stop(MessageKind::kWarning, setting.texts.blank, page, setting.control);
  if (!build::FolderExists(state_.sourceFolder))
    return Stop(MessageKind::kWarning, setting.texts.notFound, page, setting.control);
  return true;
}

// Treats the folder by its form: a registry form with a fallback folder, a blank one, an absolute
// path, or anything else, which passes unchanged. Network paths are refused, both as the folder
// and as the fallback.
bool Validator::CheckInstallFolder(const BuildSetting& setting, int page, SettingValue* value) {
  const int control = setting.control;
  const std::string folder = value->text;
  // The warning about an absolute folder is asked while this flag is set. The flag is cleared at
  // the end, once everything has passed, so a refused folder brings the question again and an
  // accepted one does not until it is edited.
  bool edited = host_.ChangeFlagSet(ChangeFlag::kInstallFolderEdited);
  if (IsRegistryFolderForm(folder.c_str())) {
    RegistryFolder parts;
    if (!ParseRegistryFolder(folder.c_str(), &parts))
      return Stop(MessageKind::kWarning, kTextRegistryFolderMalformed, page, control);
    // A negative code means that the root's name is not a known one.
    int root = RegistryRootCode(parts.root);
    if (root < 0) return Stop(MessageKind::kWarning, kTextRegistryFolderBadRoot, page, control);
    if (IsBlank(parts.subkey))
      return Stop(MessageKind::kWarning, kTextRegistryFolderNoSubkey, page, control);
    char text[sizeof(RegistryFolder) + 100];  // the five parts and the form's punctuation
    // A registry form without a fallback gets the program files word joined with the title. What
    // is offered and written to the page is the whole form, not the fallback alone.
    if (IsBlank(parts.fallback)) {
      std::string fallback = JoinPath(kWordProgramFiles, TitleFromInfo());
      snprintf(parts.fallback, sizeof parts.fallback, "%s", fallback.c_str());
      FormatRegistryFolder(parts, text, sizeof text);
      if (!Offer(Printf(kTextOfferFallbackFolder, fallback.c_str()), page, control, text))
        return false;
      // The report takes the form with the root as the user writes it, before the buffer is filled
      // again below.
      value->shown = text;
    } else if (IsAbsolutePath(parts.fallback)) {
      if (IsNetworkPath(parts.fallback))
        return Stop(MessageKind::kWarning, kTextFallbackFolderRemote, page, control);
      if (edited &&
          !host_.Message(MessageKind::kWarningQuestion, kTextFallbackFolderAbsolute, kBuildCaption))
        return StopSilently(page, control);
    }
    // The install information gets the root as its code, while the page and the report keep its
    // name.
    FormatRegistryFolderWithRootCode(parts, root, text, sizeof text);
    value->text = text;
  } else if (folder.empty()) {
    std::string proposed = JoinPath(kWordProgramFiles, TitleFromInfo());
    if (!Offer(Printf(setting.texts.blank, proposed.c_str()), page, control, proposed))
      return false;
    value->text = value->shown = proposed;
  } else if (IsAbsolutePath(folder)) {
    if (IsNetworkPath(folder))
      return Stop(MessageKind::kWarning, kTextInstallFolderRemote, page, control);
    if (edited &&
        !host_.Message(MessageKind::kWarningQuestion, kTextInstallFolderAbsolute, kBuildCaption))
      return StopSilently(page, control);
  }
  // A folder reserved word or a relative folder is taken as it stands.
  host_.SetChangeFlag(ChangeFlag::kInstallFolderEdited, false);
  return true;
}

// Settles the output folder, creates it and stores it for CheckFileName. It must not lie inside
// the source folder, where the build's own output would become part of the source tree.
bool Validator::CheckOutputFolder(const BuildSetting& setting, int page, SettingValue* value) {
  const int control = setting.control;
  std::string folder = value->text;
  if (folder.empty()) {
    // The proposal is a folder named after the title, below the default output folder beside the
    // builder.
    folder = JoinPath(JoinPath(state_.builderFolder, kDefaultOutputFolderName), TitleFromInfo());
    if (!host_.Message(MessageKind::kQuestion, Printf(setting.texts.blank, folder.c_str()),
                       kBuildCaption))
      return StopSilently(page, control);
    host_.WritePageField(page, control, folder);
    // Marks the accepted folder as changed, so RemoveOldOutputs asks before an existing package
    // there is overwritten.
    host_.SetChangeFlag(ChangeFlag::kOutputFolderModified, true);
    if (IsInsideFolder(folder, state_.sourceFolder))
      return Stop(MessageKind::kWarning, kTextOutputFolderInsideSource, page, control);
  } else if (!IsAbsolutePath(folder)) {
    return Stop(MessageKind::kWarning, setting.texts.wrong, page, control);
  } else {
    // The drive is looked at while the folder counts as changed, so an unchanged folder is not
    // questioned at every build.
    if (host_.ChangeFlagSet(ChangeFlag::kOutputFolderModified)) {
      std::string drive = DrivePart(folder);
      // A network path has no drive letter: it counts as remote.
      DriveKind kind = drive.empty() ? kDriveRemote : DriveType((drive + "\\").c_str());
      if (kind == kDriveRemovable || kind == kDriveCdRom) {
        if (!host_.Message(MessageKind::kQuestion,
                           Printf(kTextOutputDriveRemovable, drive.c_str(), drive.c_str()),
                           kBuildCaption))
          return StopSilently(page, control);
        // The user has agreed to this drive, so a further attempt does not ask again.
        host_.SetChangeFlag(ChangeFlag::kOutputFolderModified, false);
      }
      // Takes over the role of the flag that may just have been cleared: either of the two makes
      // RemoveOldOutputs ask before overwriting.
      host_.SetChangeFlag(ChangeFlag::kFileNameModified, true);
    }
    if (IsInsideFolder(folder, state_.sourceFolder))
      return Stop(MessageKind::kWarning, kTextOutputFolderInsideSource, page, control);
    // A missing folder is created after the user agrees; a proposed folder was already agreed to
    // above.
    if (!build::FolderExists(folder) &&
        !host_.Message(MessageKind::kPlainQuestion,
                       Printf(kTextOfferCreateOutputFolder, folder.c_str()), kBuildCaption))
      return StopSilently(page, control);
  }
  // Reached by both the proposed and the typed folder, so the folder exists before the output path
  // is built on it.
  if (!build::CreateFolderLevels(folder))
    return Stop(MessageKind::kError, Printf(kTextOutputFolderNotCreated, folder.c_str()), page,
                control);
  state_.outputFolder = folder;
  value->shown = folder;
  return true;
}

// Makes sure that the package's name ends in .exe and builds the full output path. It needs
// state_.outputFolder, so the output folder must have been checked before.
bool Validator::CheckFileName(const BuildSetting& setting, int page, SettingValue* value) {
  std::string name = value->text;
  if (name.empty()) {
    std::string proposed = TitleFromInfo() + ".exe";
    if (!Offer(Printf(setting.texts.blank, proposed.c_str()), page, setting.control, proposed))
      return false;
    host_.SetChangeFlag(ChangeFlag::kFileNameModified, true);
    name = proposed;
  } else {
    size_t dot = ExtensionOffset(name);
    // Another extension is kept and .exe added: "setup" becomes "setup.exe", "setup.v2" becomes
    // "setup.v2.exe", and "Setup.EXE" stays.
    if (dot == std::string::npos || !EqualNoCase(name.substr(dot), ".exe")) name += ".exe";
  }
  value->shown = name;
  state_.outputPath = JoinPath(state_.outputFolder, name);
  return true;
}

bool Validator::CheckVolumeSize(const BuildSetting& setting, int page, SettingValue* value) {
  if (value->text.empty())
    return Stop(MessageKind::kWarning, setting.texts.blank, page, setting.control);
  // A result of 0 stands for a text that is not a valid size.
  state_.volumeSize = ParseVolumeSize(value->text.c_str());
  if (state_.volumeSize == 0)
    return Stop(MessageKind::kWarning, setting.texts.wrong, page, setting.control);
  state_.volumeSizeText = value->text;
  return true;
}

bool Validator::CheckWizardBitmap(const BuildSetting& setting, int page, SettingValue* value) {
  const std::string& bitmap = value->text;
  // A blank path is allowed and stored as it is; the report then names the default picture.
  if (bitmap.empty()) {
    value->shown = kWordDefaultWizardBitmap;
  } else {
    if (!FileExists(bitmap))
      return Stop(MessageKind::kWarning, setting.texts.notFound, page, setting.control);
    // The length of a bitmap file header. A shorter file is refused, and so is one that does not
    // begin with "BM"; the rest of the picture is not examined.
    char head[14];
    bool valid = false;
    FileHandle file = FileOpenRead(bitmap.c_str());
    if (file != kNoFile) {
      valid = FileRead(file, head, sizeof head) == static_cast<int32_t>(sizeof head) &&
              head[0] == 'B' && head[1] == 'M';
      FileClose(file);
    }
    if (!valid) return Stop(MessageKind::kWarning, setting.texts.wrong, page, setting.control);
  }
  state_.wizardBitmapPath = bitmap;
  return true;
}

// Serves both texts shown before installation, the licence and the other information. The resolved
// path goes into the state and the report.
bool Validator::CheckInfoText(const BuildSetting& setting, int page, SettingValue* value) {
  if (value->text.empty())
    return Stop(MessageKind::kWarning, setting.texts.blank, page, setting.control);
  std::string path = Resolve(value->text);
  if (!FileExists(path))
    return Stop(MessageKind::kWarning, setting.texts.notFound, page, setting.control);
  // The text becomes a block; the install information only says it is shown.
  value->text = "1";
  value->shown = path;
  (setting.key == kKeyLicenseInfoPath ? state_.licenseFilePath : state_.preInfoFilePath) = path;
  return true;
}

bool Validator::CheckPostInfo(const BuildSetting& setting, int page, SettingValue* value) {
  const std::string path = value->text;
  if (path.empty()) return Stop(MessageKind::kWarning, setting.texts.blank, page, setting.control);
  // A web address passes as typed. Anything else must be an existing file that the package
  // installs, because it is opened on the target machine.
  if (!StartsWithNoCase(path, kWebScheme)) {
    std::string resolved = Resolve(path);
    if (!FileExists(resolved))
      return Stop(MessageKind::kWarning, setting.texts.notFound, page, setting.control);
    // Replaces the text by the path after installation; the report keeps what the user typed.
    if (!InstallTimePath(resolved, &value->text))
      return Stop(MessageKind::kWarning, setting.texts.wrong, page, setting.control);
  }
  return true;
}

// The installer, after-install and uninstall programs: reported as typed,
// before they are checked.
bool Validator::CheckProgram(const BuildSetting& setting, int page, SettingValue* value) {
  const std::string path = value->text;
  report_.Format(setting.label, path.c_str());
  // The line has just been written, so Step must not write it a second time.
  value->report = false;
  if (path.empty()) return Stop(MessageKind::kWarning, setting.texts.blank, page, setting.control);
  // A file of the target machine, named with a folder reserved word.
  if (StartsWithPathWord(path.c_str())) return true;
  std::string resolved = Resolve(path);
  if (!FileExists(resolved))
    return Stop(MessageKind::kWarning, setting.texts.notFound, page, setting.control);
  // A program found on this machine must also be part of the package, or the installed system
  // would not have it.
  if (!InstallTimePath(resolved, &value->text))
    return Stop(MessageKind::kWarning, setting.texts.wrong, page, setting.control);
  return true;
}

// A blank name is filled with the title on agreement, and the text is replaced as well, so the
// install information gets the accepted name.
bool Validator::CheckControlPanelName(const BuildSetting& setting, int page, SettingValue* value) {
  if (!value->text.empty()) return true;
  std::string name = TitleFromInfo();
  if (!Offer(Printf(setting.texts.blank, name.c_str()), page, setting.control, name)) return false;
  value->text = value->shown = name;
  return true;
}

// The uninstall shortcut goes into the program group: the group must exist
// and have a name, and the shortcut a name of its own.
bool Validator::CheckUninstallShortcut(const BuildSetting& setting, int page, SettingValue* value) {
  // The fault lies on the shortcuts page, so the user is led there and not to the page of this
  // setting.
  if (!Flag(kKeyShortcut))
    return Stop(MessageKind::kWarning, kTextUninstallShortcutNeedsGroup, field::kShortcuts,
                field::kShortcutSwitch);
  std::string group = TrimBlanksAndBackslashes(Text(kKeyProgramGroupName));
  if (group.empty()) {
    group = TitleFromInfo();
    if (!Offer(Printf(kTextOfferUninstallGroup, group.c_str()), field::kShortcuts,
               field::kProgramGroupName, group))
      return false;
    // A blank group name had nothing to write when its own row was handled. Now that a name is
    // agreed, the group to open is written here if that switch is on.
    if (Flag(kKeyOpenProgramGroupFolder))
      info_.WriteText(kSectionShortcut, kInfoProgramGroupName, group);
    report_.Format(kLabelProgramGroupName, group.c_str());
  }
  std::string name = value->text;
  if (name.empty()) {
    // Picks the default name by the language already in the install information: "1" gives the
    // English one, anything else the Korean one. The language row must come earlier in the table.
    name = info_.Read(kSectionGeneral, kInfoLanguage) == "1" ? kDefaultUninstallShortcutEnglish
                                                             : kDefaultUninstallShortcutKorean;
    if (!Offer(Printf(setting.texts.blank, name.c_str()), page, setting.control, name))
      return false;
  }
  // Folder and name are joined by a comma: group Tools and name Remove give the program menu word
  // followed by \Tools,Remove. The report shows the name alone.
  value->text = JoinPath(kWordProgramMenu, group) + "," + name;
  value->shown = name;
  return true;
}

// Asks before an existing package is overwritten and checks that it and its further volumes can be
// replaced. Nothing is deleted here.
bool Validator::RemoveOldOutputs() {
  const std::string& output = state_.outputPath;
  if (FileExists(output) || build::FolderExists(output)) {
    // Asked when the folder or the file name has changed since the flags were last cleared;
    // building again to the same place overwrites without a question.
    if ((host_.ChangeFlagSet(ChangeFlag::kOutputFolderModified) ||
         host_.ChangeFlagSet(ChangeFlag::kFileNameModified)) &&
        !host_.Message(MessageKind::kQuestion, Printf(kTextOfferOverwriteSetup, output.c_str()),
                       kBuildCaption))
      return StopSilently(field::kGeneral, field::kOutputFolder);
  }
  // The old package and its report stay until the new ones are renamed over
  // them, so a build that is refused, fails or is cancelled later leaves the
  // outputs as they were; here they are only checked to be replaceable.
  if (!build::CanReplace(output)) return Fail(Printf(kTextOutputNotRenewed, output.c_str()));
  for (const std::string& volume : ExistingVolumes(output, 1)) {
    if (!build::CanReplace(volume)) return Fail(Printf(kTextOutputNotRenewed, volume.c_str()));
  }
  // Cleared after all checks have passed, so a refusal above leaves the flags set and the next
  // attempt asks again. Saving comes last for the same reason.
  host_.SetChangeFlag(ChangeFlag::kOutputFolderModified, false);
  host_.SetChangeFlag(ChangeFlag::kFileNameModified, false);
  host_.SaveProject();
  return true;
}

// Runs the whole validation in its fixed order and stops at the first step that returns false.
bool Validator::Run(const std::string& builderFolder) {
  std::string folder = builderFolder;
  // Drops closing backslashes but keeps a drive's root: "C:\Build\" becomes "C:\Build", while
  // "C:\" stays because a colon stands before the backslash.
  while (folder.size() > 1 && folder.back() == '\\' && folder[folder.size() - 2] != ':')
    folder.pop_back();
  state_.builderFolder = LowerAscii(folder);
  if (!CreateTemporaryFiles()) return false;
  // Must come before the settings, since InstallTimePath searches the other files read here.
  ReadSwitches();
  for (int i = 0; i < kBuildSettingCount; ++i)
    if (!Step(kBuildSettings[i])) return false;
  return RemoveOldOutputs();
}

// Clearing the paths makes a second call harmless, and an empty path is skipped, so it also suits
// a state whose files were never created.
void DeleteTemporaryFiles(BuildState* state) {
  if (!state->installInfoPath.empty()) build::RemoveFile(state->installInfoPath);
  if (!state->reportPath.empty()) build::RemoveFile(state->reportPath);
  state->installInfoPath.clear();
  state->reportPath.clear();
}

// On success the two temporary files remain, with their paths in state, and the caller has to
// remove them with DeleteTemporaryFiles when done. On failure they are already deleted and the
// paths are empty.
bool ValidateAndPrepare(BuildHost& host, ProjectSource& project, const std::string& builderFolder,
                        BuildState* state) {
  Validator validator(host, project, state);
  if (validator.Run(builderFolder)) return true;
  DeleteTemporaryFiles(state);
  return false;
}

}  // namespace cg
