#include "builder/engine/validation.h"

#include <stdio.h>

#include <vector>

#include "builder/engine/build_files.h"
#include "builder/engine/build_paths.h"
#include "builder/engine/build_time.h"
#include "builder/engine/package_output.h"
#include "builder/engine/text_format.h"
#include "platform/file_io.h"
#include "settings/builder_words.h"
#include "settings/folder_words.h"
#include "settings/records.h"
#include "settings/registry_folder.h"
#include "settings/volume_size.h"

namespace cg {

const char kBuildCaption[] = "설치화일 만들기";

namespace {

using build::EqualNoCase;
using build::FileExists;
using build::FileNamePart;
using build::IsAbsolutePath;
using build::IsBlank;
using build::JoinPath;
using build::NormaliseFolder;
using build::TrimBlanks;
using build::TrimBlanksAndBackslashes;

const char kShortcutCaption[] = "단축 아이콘 추가/수정";

using build::Printf;

// Values longer than the pages' buffers are cut as the builder's own reads
// cut them.
std::string Cut(const std::string& text, size_t size) {
  return text.size() < size ? text : text.substr(0, size - 1);
}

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
  // Reads of the project, cut to the pages' 259 characters.
  std::string Text(const char* key) { return Cut(ReadSettingText(project_, key), 260); }
  bool Flag(const char* key) { return ReadSettingFlag(project_, key); }
  long Integer(const char* key) { return ReadSettingInteger(project_, key); }
  bool Record(const std::string& key, size_t size, std::string* value) {
    if (!project_.ReadValue(key, value)) return false;
    *value = Cut(*value, size);
    return true;
  }

  // A warning (or another kind) followed by the stop at a field.
  bool Stop(MessageKind kind, const std::string& text, int page, int control,
            const char* caption = kBuildCaption) {
    host_.Message(kind, text, caption);
    host_.ShowPageField(page, control);
    return false;
  }
  bool StopSilently(int page, int control) {
    host_.ShowPageField(page, control);
    return false;
  }
  bool StopAtEntry(const std::string& text, int page, int list, int entry,
                   const char* caption = kBuildCaption) {
    host_.Message(MessageKind::kWarning, text, caption);
    host_.ShowListEntry(page, list, entry);
    return false;
  }
  bool Fail(const std::string& text) {
    host_.Message(MessageKind::kError, text, kBuildCaption);
    return false;
  }
  // The default offer: Yes puts the default into the field and goes on.
  bool Offer(const std::string& text, int page, int control, const std::string& value) {
    if (!host_.Message(MessageKind::kQuestion, text, kBuildCaption))
      return StopSilently(page, control);
    host_.WritePageField(page, control, value);
    return true;
  }
  std::string TitleFromInfo() { return info_.Read("General", "Title"); }

  // A build-machine path tried relative to the source folder field first.
  std::string Resolve(const std::string& path);
  // The target-machine path of a file to install; false when it is none.
  bool InstallTimePath(const std::string& path, std::string* installPath);
  // Installer, after-install and uninstall programs.
  bool ProgramPath(const char* key, const char* missing, const char* notFound,
                   const char* notInstalled, int page, int control, std::string* value);

  bool CreateTemporaryFiles();
  bool General();
  bool InstallFolder();
  bool OutputFolder();
  bool Window();
  bool Info();
  bool Shortcuts();
  bool OtherFiles();
  void Registry();
  void Ini();
  bool RunPage();
  bool Uninstall();
  bool RemoveOldOutputs();

  BuildHost& host_;
  ProjectSource& project_;
  BuildState& state_;
  InstallInfo& info_;
  BuildReport& report_;
  std::string sourceField_;
  std::vector<OtherFileRecord> otherFiles_;
};

std::string Validator::Resolve(const std::string& path) {
  if (IsBlank(path) || IsAbsolutePath(path)) return path;
  std::string candidate = JoinPath(sourceField_, path);
  return FileExists(candidate) ? candidate : path;
}

bool Validator::InstallTimePath(const std::string& path, std::string* installPath) {
  if (build::IsInsideFolder(path, state_.sourceFolder)) {
    *installPath = JoinPath(kWordInstallDir, build::RelativeToFolder(path, state_.sourceFolder));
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
  const char* message = "임시화일을 만들 수 없습니다.\n\n설치화일 만들기를 중단합니다.";
  std::string folder;
  if (!build::FindTempFolder(&folder)) return Fail(message);
  if (!build::CreateTempFile(folder, "_cg", &state_.installInfoPath)) return Fail(message);
  if (!build::CreateTempFile(folder, "_cg", &state_.reportPath)) {
    build::RemoveFile(state_.installInfoPath);
    state_.installInfoPath.clear();
    return Fail(message);
  }
  state_.buildTime = CurrentBuildTime();
  report_.WriteHead(state_.buildTime.parts);
  return true;
}

bool Validator::General() {
  report_.Write("[일반]\n");

  // Title.
  std::string title = TrimBlanksAndBackslashes(Text("Title"));
  if (title.empty()) {
    std::string name = TrimBlanksAndBackslashes(project_.DisplayName());
    if (!Offer(
            Printf("타이틀을 지정하지 않았습니다.\n\n타이틀을 '%s'로 하시겠습니까?", name.c_str()),
            field::kGeneral, field::kTitle, name))
      return false;
    title = name;
  }
  info_.WriteText("General", "Title", title);
  report_.Format("타이틀: %s\n", title.c_str());

  // Source folder.
  state_.sourceFolder = NormaliseFolder(Text("SourceFolder"));
  sourceField_ = NormaliseFolder(host_.ReadPageField(field::kGeneral, field::kSourceFolder));
  if (state_.sourceFolder.empty())
    return Stop(MessageKind::kWarning, "소스 폴더를 지정하지 않았습니다.", field::kGeneral,
                field::kSourceFolder);
  if (!build::FolderExists(state_.sourceFolder))
    return Stop(MessageKind::kWarning, "소스 폴더를 찾을 수 없습니다.", field::kGeneral,
                field::kSourceFolder);
  report_.Format("소스 폴더: %s\n", state_.sourceFolder.c_str());

  // The other files are needed from the shortcuts on, to tell which files
  // are installed.
  state_.otherFiles = Flag("MiscFile");
  if (state_.otherFiles) {
    std::string record;
    for (int n = 1; Record(Printf("MiscFile%d", n), 780, &record); ++n)
      otherFiles_.push_back(ParseOtherFileRecord(record));
  }

  if (!InstallFolder()) return false;

  bool force = Flag("ForceInstallFolder");
  info_.WriteFlag("General", "ForceInstallFolder", force);
  report_.Format("기본 설치 폴더로만 설치 가능: %s\n", BuildReport::YesNo(force));

  if (!OutputFolder()) return false;

  // Setup file name.
  std::string name = TrimBlanksAndBackslashes(Text("OutputFilename"));
  if (name.empty()) {
    std::string proposed = TitleFromInfo() + ".exe";
    if (!Offer(Printf("설치화일의 이름을 지정하지 않았습니다.\n\n설치화일의 이름을 '%s'로 "
                      "하시겠습니까?",
                      proposed.c_str()),
               field::kGeneral, field::kFileName, proposed))
      return false;
    host_.SetChangeFlag(ChangeFlag::kFileNameModified, true);
    name = proposed;
  } else {
    size_t dot = build::ExtensionOffset(name);
    if (dot == std::string::npos || !EqualNoCase(name.substr(dot), ".exe")) name += ".exe";
  }
  report_.Format("설치화일의 이름: %s\n", name.c_str());
  state_.outputPath = JoinPath(state_.outputFolder, name);

  long language = Integer("Language");
  info_.WriteInteger("General", "Language", language);
  report_.Format("설치화일의 언어: %s\n", language == 1 ? "영어" : "한글");

  // Volume size.
  std::string volume = TrimBlanksAndBackslashes(Text("VolumeSize"));
  if (volume.empty())
    return Stop(MessageKind::kWarning, "설치화일의 볼륨 크기를 지정하지 않았습니다.",
                field::kGeneral, field::kVolumeSize);
  state_.volumeSize = ParseVolumeSize(volume.c_str());
  if (state_.volumeSize == 0)
    return Stop(MessageKind::kWarning,
                "설치화일의 볼륨 크기를 잘못 지정했거나, 너무 작은 값을 지정했습니다.",
                field::kGeneral, field::kVolumeSize);
  state_.volumeSizeText = volume;
  report_.Format("설치화일의 볼륨 크기: %s\n", volume.c_str());

  bool confirm = Flag("ConfirmOverwriteSourceFolderFile");
  info_.WriteFlag("General", "ConfirmOverwriteSourceFolderFile", confirm);
  report_.Format("설치시 화일이 이미 있으면 겹쳐쓸지 물어보기: %s\n", BuildReport::YesNo(confirm));
  bool restart = Flag("NeedRestart");
  info_.WriteFlag("General", "NeedRestart", restart);
  report_.Format("설치 완료 후 시스템 재시작 필요함: %s\n", BuildReport::YesNo(restart));
  return true;
}

bool Validator::InstallFolder() {
  const int page = field::kGeneral, control = field::kInstallFolder;
  std::string folder = NormaliseFolder(Text("DefInstallFolder"));
  std::string reported = folder;
  std::string stored = folder;
  bool edited = host_.ChangeFlagSet(ChangeFlag::kInstallFolderEdited);
  if (IsRegistryFolderForm(folder.c_str())) {
    RegistryFolder parts;
    if (!ParseRegistryFolder(folder.c_str(), &parts))
      return Stop(MessageKind::kWarning, "지정하신 기본 설치 폴더가 형식에 맞지않습니다.", page,
                  control);
    int root = RegistryRootCode(parts.root);
    if (root < 0)
      return Stop(MessageKind::kWarning,
                  "지정하신 기본 설치 폴더의 루트 키는 유효한 루트 키가 아닙니다.", page, control);
    if (IsBlank(parts.subkey))
      return Stop(MessageKind::kWarning, "기본 설치 폴더의 서브 키를 지정하지 않았습니다.", page,
                  control);
    char text[1400];
    if (IsBlank(parts.fallback)) {
      std::string fallback = JoinPath(kWordProgramFiles, TitleFromInfo());
      snprintf(parts.fallback, sizeof parts.fallback, "%s", fallback.c_str());
      FormatRegistryFolder(parts, text, sizeof text);
      if (!Offer(Printf("보조 설치 폴더를 지정하지 않았습니다.\n\n보조 설치 폴더를 '%s'로 "
                        "하시겠습니까?",
                        fallback.c_str()),
                 page, control, text))
        return false;
      reported = text;
    } else if (IsAbsolutePath(parts.fallback)) {
      if (build::IsNetworkPath(parts.fallback))
        return Stop(MessageKind::kWarning,
                    "보조 설치 폴더를 원격 컴퓨터로 지정하셨습니다.\n\n원격 컴퓨터로는 설치할 수 "
                    "없습니다.",
                    page, control);
      if (edited &&
          !host_.Message(MessageKind::kWarningQuestion,
                         "보조 설치 폴더를 절대경로로 지정하셨습니다. 보조 설치 폴더를 지정하실 "
                         "때 가능하면 폴더 예약어나 상대경로를 사용하시는 것이 좋습니다.\n\n"
                         "설치화일 만들기를 계속하시겠습니까?",
                         kBuildCaption))
        return StopSilently(page, control);
    }
    FormatRegistryFolderWithRootCode(parts, root, text, sizeof text);
    stored = text;
  } else if (folder.empty()) {
    std::string proposed = JoinPath(kWordProgramFiles, TitleFromInfo());
    if (!Offer(Printf("기본 설치 폴더를 지정하지 않았습니다.\n\n기본 설치 폴더를 '%s'로 "
                      "하시겠습니까?",
                      proposed.c_str()),
               page, control, proposed))
      return false;
    reported = stored = proposed;
  } else if (IsAbsolutePath(folder)) {
    if (build::IsNetworkPath(folder))
      return Stop(MessageKind::kWarning,
                  "기본 설치 폴더를 원격 컴퓨터로 지정하셨습니다.\n\n원격 컴퓨터로는 설치할 수 "
                  "없습니다.",
                  page, control);
    if (edited &&
        !host_.Message(MessageKind::kWarningQuestion,
                       "기본 설치 폴더를 절대경로로 지정하셨습니다. 기본 설치 폴더를 지정하실 때 "
                       "가능하면 폴더 예약어나 상대경로를 사용하시는 것이 좋습니다.\n\n설치화일 "
                       "만들기를 계속하시겠습니까?",
                       kBuildCaption))
      return StopSilently(page, control);
  }
  report_.Format("기본 설치 폴더: %s\n", reported.c_str());
  info_.WriteText("General", "DefInstallFolder", stored);
  host_.SetChangeFlag(ChangeFlag::kInstallFolderEdited, false);
  return true;
}

bool Validator::OutputFolder() {
  const int page = field::kGeneral, control = field::kOutputFolder;
  const char* insideSource = "설치화일을 소스 폴더 또는 그 서브 폴더에 만들 수 없습니다.";
  std::string folder = NormaliseFolder(Text("OutputFolder"));
  if (folder.empty()) {
    folder = JoinPath(JoinPath(state_.builderFolder, "Release"), TitleFromInfo());
    if (!host_.Message(MessageKind::kQuestion,
                       Printf("설치화일이 만들어질 폴더를 지정하지 않았습니다.\n\n'%s' 에 "
                              "설치화일을 만드시겠습니까?",
                              folder.c_str()),
                       kBuildCaption))
      return StopSilently(page, control);
    host_.WritePageField(page, control, folder);
    host_.SetChangeFlag(ChangeFlag::kOutputFolderModified, true);
    if (build::IsInsideFolder(folder, state_.sourceFolder))
      return Stop(MessageKind::kWarning, insideSource, page, control);
  } else if (!IsAbsolutePath(folder)) {
    return Stop(MessageKind::kWarning, "설치화일이 만들어질 폴더는 절대경로로 지정되어야 합니다.",
                page, control);
  } else {
    if (host_.ChangeFlagSet(ChangeFlag::kOutputFolderModified)) {
      std::string drive = build::DrivePart(folder);
      build::DriveKind kind =
          drive.empty() ? build::DriveKind::kRemote : build::DriveKindOf(drive + "\\");
      if (kind == build::DriveKind::kRemovable || kind == build::DriveKind::kCdRom) {
        if (!host_.Message(MessageKind::kQuestion,
                           Printf("설치화일이 만들어질 '%s' 드라이브는 리무버블 드라이브입니다. "
                                  "가능하면 설치화일은 리무버블 드라이브에 만들지 않는 것이 "
                                  "좋습니다.\n\n'%s' 드라이브에 설치화일을 만드시겠습니까?",
                                  drive.c_str(), drive.c_str()),
                           kBuildCaption))
          return StopSilently(page, control);
        host_.SetChangeFlag(ChangeFlag::kOutputFolderModified, false);
      }
      host_.SetChangeFlag(ChangeFlag::kFileNameModified, true);
    }
    if (build::IsInsideFolder(folder, state_.sourceFolder))
      return Stop(MessageKind::kWarning, insideSource, page, control);
    if (!build::FolderExists(folder) &&
        !host_.Message(MessageKind::kPlainQuestion,
                       Printf("설치화일이 만들어질 '%s' 폴더를 찾을 수 없습니다.\n\n이 폴더를 "
                              "지금 만드시겠습니까?",
                              folder.c_str()),
                       kBuildCaption))
      return StopSilently(page, control);
  }
  if (!build::CreateFolderLevels(folder))
    return Stop(
        MessageKind::kError,
        Printf("'%s' 폴더를 만들 수 없습니다.\n\n설치화일 만들기를 중단합니다.", folder.c_str()),
        page, control);
  state_.outputFolder = folder;
  report_.Format("설치화일이 만들어진 폴더: %s\n", folder.c_str());
  return true;
}

bool Validator::Window() {
  report_.Write("\n[창]\n");
  std::string bitmap = TrimBlanks(Text("WizardBitmapPath"));
  if (bitmap.empty()) {
    report_.Write("위자드 창 비트맵: Cargomaker 기본 위자드 창 비트맵\n");
  } else {
    if (!FileExists(bitmap))
      return Stop(MessageKind::kWarning,
                  "위자드 창 비트맵 화일로 지정하신 화일을 찾을 수 없습니다.", field::kWindow,
                  field::kWizardBitmap);
    char head[14];
    bool valid = false;
    FileHandle file = FileOpenRead(bitmap.c_str());
    if (file != kNoFile) {
      valid = FileRead(file, head, sizeof head) == static_cast<int32_t>(sizeof head) &&
              head[0] == 'B' && head[1] == 'M';
      FileClose(file);
    }
    if (!valid)
      return Stop(MessageKind::kWarning,
                  "위자드 창 비트맵 화일로 지정하신 화일은 올바른 비트맵 화일이 아니거나 읽는 중 "
                  "오류가 발생했습니다.",
                  field::kWindow, field::kWizardBitmap);
    report_.Format("위자드 창 비트맵: %s\n", bitmap.c_str());
  }
  state_.wizardBitmapPath = bitmap;

  std::string stamp = Text("WizardStamp");
  report_.Format("제작자: %s\n", stamp.c_str());
  info_.WriteText("Window", "WizardStamp", stamp);

  if (Flag("Background")) {
    std::string header = Text("Header");
    info_.WriteText("Background", "Header", header);
    report_.Format("배경창 머리글: %s\n", header.c_str());
    std::string headerFont = Text("HeaderFont");
    info_.WriteText("Background", "HeaderFont", headerFont);
    report_.Format("배경창 머리글 Log폰트: %s\n", headerFont.c_str());
    bool shadow = Flag("Shadow");
    info_.WriteFlag("Background", "Shadow", shadow);
    report_.Format("배경창 머리글 그림자: %s\n", BuildReport::YesNo(shadow));
    std::string footer = Text("Footer");
    info_.WriteText("Background", "Footer", footer);
    report_.Format("배경창 꼬리글: %s\n", footer.c_str());
    std::string footerFont = Text("FooterFont");
    info_.WriteText("Background", "FooterFont", footerFont);
    report_.Format("배경창 꼬리글 Log폰트: %s\n", footerFont.c_str());
    std::string colour1 = Text("BackgroundColor1");
    info_.WriteText("Background", "BackgroundColor1", colour1);
    report_.Format("배경창 색 1: %s\n", colour1.c_str());
    std::string colour2 = Text("BackgroundColor2");
    info_.WriteText("Background", "BackgroundColor2", colour2);
    report_.Format("배경창 색 2: %s\n", colour2.c_str());
  }
  return true;
}

bool Validator::Info() {
  state_.licenseShown = Flag("LicenseInfo");
  state_.preInfoShown = Flag("PreInfo");
  state_.postInfoShown = Flag("PostInfo");
  if (!state_.licenseShown && !state_.preInfoShown && !state_.postInfoShown) return true;
  report_.Write("\n[정보]\n");
  struct InfoText {
    bool shown;
    const char* pathKey;
    const char* switchKey;
    const char* missing;
    const char* notFound;
    const char* line;
    int control;
    std::string* path;
  } texts[] = {
      {state_.licenseShown, "LicenseInfoPath", "LicenseInfo",
       "라이센스 정보화일을 지정하지 않았습니다.", "라이센스 정보화일을 찾을 수 없습니다.",
       "라이센스 정보화일: %s\n", field::kLicenseFile, &state_.licenseFilePath},
      {state_.preInfoShown, "PreInfoPath", "PreInfo",
       "설치 전 보일 정보화일을 지정하지 않았습니다.", "설치 전 보일 정보화일을 찾을 수 없습니다.",
       "설치 전 보일 정보화일: %s\n", field::kPreInfoFile, &state_.preInfoFilePath},
  };
  for (const auto& text : texts) {
    if (!text.shown) continue;
    std::string path = TrimBlanks(Text(text.pathKey));
    if (path.empty()) return Stop(MessageKind::kWarning, text.missing, field::kInfo, text.control);
    path = Resolve(path);
    if (!FileExists(path))
      return Stop(MessageKind::kWarning, text.notFound, field::kInfo, text.control);
    info_.WriteText("Info", text.switchKey, "1");
    report_.Format(text.line, path.c_str());
    *text.path = path;
  }
  if (state_.postInfoShown) {
    std::string path = TrimBlanks(Text("PostInfoPath"));
    if (path.empty())
      return Stop(MessageKind::kWarning, "설치 완료 후 보일 정보화일을 지정하지 않았습니다.",
                  field::kInfo, field::kPostInfoFile);
    std::string value = path;
    if (!build::StartsWithNoCase(path, "http:")) {
      std::string resolved = Resolve(path);
      if (!FileExists(resolved))
        return Stop(MessageKind::kWarning, "설치 완료 후 보일 정보화일을 찾을 수 없습니다.",
                    field::kInfo, field::kPostInfoFile);
      if (!InstallTimePath(resolved, &value))
        return Stop(MessageKind::kWarning,
                    "설치 완료 후 보일 정보화일을 설치할 화일 중에서는 찾을 수 없습니다.\n\n설치 "
                    "완료 후 보일 정보화일은 설치할 화일 중에 있어야 합니다.",
                    field::kInfo, field::kPostInfoFile);
    }
    info_.WriteText("Info", "PostInfoPath", value);
    report_.Format("설치 완료 후 보일 정보화일: %s\n", path.c_str());
    bool allowCancel = Flag("AllowCancelPostInfo");
    info_.WriteFlag("Info", "AllowCancelPostInfo", allowCancel);
    report_.Format("설치 완료 후 정보화일 보기 선택가능: %s\n", BuildReport::YesNo(allowCancel));
  }
  return true;
}

bool Validator::Shortcuts() {
  if (!Flag("Shortcut")) return true;
  const int page = field::kShortcuts, list = field::kShortcutList;
  report_.Write("\n[단축 아이콘]\n");
  std::string text;
  for (int n = 1; Record(Printf("Shortcut%d", n), 1560, &text); ++n) {
    ShortcutRecord record = ParseShortcutRecord(text);
    std::string target = Resolve(record.target);
    std::string icon = Resolve(record.iconFile);
    report_.Format("단축 아이콘%d: %s,%s,%s,%s,%s,%s\n", n, record.name.c_str(), target.c_str(),
                   record.location.c_str(), record.arguments.c_str(), record.workingFolder.c_str(),
                   icon.c_str());
    if (!FileExists(target))
      return StopAtEntry("단축 아이콘의 대상 화일 중 찾을 수 없는 화일이 있습니다.", page, list, n);
    std::string installTarget;
    if (!InstallTimePath(target, &installTarget))
      return StopAtEntry(
          "단축 아이콘의 대상 화일 중 설치할 화일에서는 찾을 수 없는 화일이 "
          "있습니다.\n\n설치할 화일 중에 없는 화일은 단축 아이콘의 대상 화일로 "
          "지정할 수 없습니다.",
          page, list, n);
    std::string location = TrimBlanks(record.location);
    if (!StartsWithShortcutLocationWord(location.c_str()))
      return StopAtEntry(
          "설치할 단축 아이콘 중 설치될 위치를 폴더 예약어로 지정하지 않은 것이 "
          "있습니다.\n\n단축 아이콘의 설치 위치는 반드시 폴더 예약어로 시작되어야 "
          "합니다.",
          page, list, n, kShortcutCaption);
    if (location.compare(0, sizeof kWordProgramGroup - 1, kWordProgramGroup) == 0) {
      std::string group = TrimBlanksAndBackslashes(Text("ProgramGroupName"));
      if (group.empty()) {
        group = TitleFromInfo();
        if (!Offer(Printf("프로그램그룹에 설치될 단축 아이콘이 있으나 프로그램그룹의 이름을 "
                          "지정하지 않았습니다.\n\n프로그램그룹의 이름을 '%s'로 하시겠습니까?",
                          group.c_str()),
                   page, field::kProgramGroupName, group))
          return false;
        project_.WriteValue("ProgramGroupName", group);
      }
      record.location = ReplaceProgramGroup(record.location, group);
    }
    std::string targetFolder = build::FolderPart(installTarget);
    record.arguments = ReplaceTargetDir(record.arguments, targetFolder);
    record.workingFolder = ReplaceTargetDir(record.workingFolder, targetFolder);
    std::string installIcon;
    if (!IsBlank(icon)) {
      if (!FileExists(icon))
        return StopAtEntry("단축 아이콘의 아이콘 화일 중 찾을 수 없는 화일이 있습니다.", page, list,
                           n);
      if (!InstallTimePath(icon, &installIcon))
        return StopAtEntry(
            "단축 아이콘의 아이콘 화일 중 설치할 화일에서는 찾을 수 없는 화일이 "
            "있습니다.\n\n설치할 화일 중에 없는 화일은 단축 아이콘의 아이콘 화일로 "
            "지정할 수 없습니다.",
            page, list, n);
    }
    info_.WriteText("Shortcut", Printf("Shortcut%d", n),
                    Printf("%s,%s,%s,%s,%s,%s", record.name.c_str(), installTarget.c_str(),
                           record.location.c_str(), record.workingFolder.c_str(),
                           installIcon.c_str(), record.arguments.c_str()));
  }
  std::string group = TrimBlanksAndBackslashes(Text("ProgramGroupName"));
  if (!group.empty() && Flag("OpenProgramGroupFolder")) {
    info_.WriteText("Shortcut", "ProgramGroupName", group);
    report_.Format("프로그램그룹 이름: %s\n", group.c_str());
  }
  return true;
}

bool Validator::OtherFiles() {
  if (!state_.otherFiles) return true;
  report_.Write("\n[기타 화일]\n");
  static const char* const kOverwriteLabels[] = {
      "겹쳐쓸지 물어보기", "설치할 화일이 신 버전이면 겹쳐쓰기", "겹쳐쓰기", "설치안함"};
  static const char* const kUninstallLabels[] = {"삭제할지 물어보기", "삭제하기", "그냥 두기"};
  for (size_t i = 0; i < otherFiles_.size(); ++i) {
    const OtherFileRecord& record = otherFiles_[i];
    int n = static_cast<int>(i + 1);
    if (!FileExists(record.file))
      return StopAtEntry("기타 화일 중 찾을 수 없는 화일이 있습니다.", field::kOtherFiles,
                         field::kOtherFileList, n);
    if (record.registerServer && !build::ExportsName(record.file, "DllRegisterServer"))
      return StopAtEntry(
          "설치시 타겟 시스템에 Server로 등록하도록 지정하신 기타 화일 중 "
          "'DllRegisterServer' 함수를 Export 하지 않는 화일이 "
          "있습니다.\n\n'DllRegisterServer' 함수를 Export 하지 않는 화일은 "
          "설치시 타겟 시스템에 Server로 등록할 수 없습니다.",
          field::kOtherFiles, field::kOtherFileList, n);
    std::string folder = record.installFolder;
    if (!IsAbsolutePath(folder) && !StartsWithPathWord(folder.c_str()))
      folder = JoinPath(kWordInstallDir, folder);
    int overwrite =
        record.overwriteCode >= 1 && record.overwriteCode <= 3 ? record.overwriteCode : 0;
    int uninstall =
        record.uninstallCode >= 1 && record.uninstallCode <= 2 ? record.uninstallCode : 0;
    report_.Format("기타 화일%d: %s,%s,%s,%s,%s,%s,%s\n", n, record.file.c_str(), folder.c_str(),
                   kOverwriteLabels[overwrite], kUninstallLabels[uninstall],
                   record.shared ? "공유 화일" : "", record.registerServer ? "Server 등록" : "",
                   record.registerTypeLibrary ? "TypeLib 등록" : "");
    info_.WriteText(
        "MiscFile", Printf("MiscFile%d", n),
        Printf("%s,%d,%d,%s,%s,%s", JoinPath(folder, FileNamePart(record.file)).c_str(),
               record.overwriteCode, record.uninstallCode, record.shared ? "1" : "0",
               record.registerServer ? "1" : "0", record.registerTypeLibrary ? "1" : "0"));
  }
  return true;
}

// Entries kept at uninstall come first in the package, each group in
// project order: the uninstaller removes the rest from the top.
std::vector<int> KeptFirstOrder(const std::vector<bool>& kept) {
  std::vector<int> order;
  for (size_t i = 0; i < kept.size(); ++i)
    if (kept[i]) order.push_back(static_cast<int>(i));
  for (size_t i = 0; i < kept.size(); ++i)
    if (!kept[i]) order.push_back(static_cast<int>(i));
  return order;
}

void Validator::Registry() {
  if (!Flag("Registry")) return;
  report_.Write("\n[레지스트리]\n");
  static const char* const kRoots[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",
                                       "HKEY_LOCAL_MACHINE", "HKEY_USERS"};
  static const char* const kTypes[] = {"", "문자열 값", "DWORD 값", "이진 값"};
  std::vector<std::string> texts;
  std::vector<bool> kept;
  std::string text;
  for (int n = 1; Record(Printf("Registry%d", n), 1040, &text); ++n) {
    RegistryRecord record = ParseRegistryRecord(text);
    texts.push_back(text);
    kept.push_back(record.keepAtUninstall);
    int root = record.rootCode >= 1 && record.rootCode <= 3 ? record.rootCode : 0;
    int type = record.valueType >= 1 && record.valueType <= 3 ? record.valueType : 0;
    report_.Format(
        "레지스트리%d: %s\\%s,%s,%s,%s,%s,%s\n", n, kRoots[root], record.subkey.c_str(),
        record.valueName.c_str(), kTypes[type], record.value.c_str(),
        record.keepExisting ? "설치시 이미 설정된 값이 있으면 이 값은 기록하지 않음" : "",
        record.keepAtUninstall ? "제거시 이 키 또는 값은 삭제하지 않음" : "");
  }
  std::vector<int> order = KeptFirstOrder(kept);
  for (size_t i = 0; i < order.size(); ++i)
    info_.WriteText("Registry", Printf("Registry%d", static_cast<int>(i + 1)), texts[order[i]]);
}

void Validator::Ini() {
  if (!Flag("Ini")) return;
  std::vector<std::string> texts;
  std::vector<bool> kept;
  report_.Write("\n[INI]\n");
  std::string text;
  for (int n = 1; Record(Printf("Ini%d", n), 1040, &text); ++n) {
    IniRecord record = ParseIniRecord(text);
    std::string file = TrimBlanks(record.iniFile);
    if (!IsAbsolutePath(file) && !StartsWithPathWord(file.c_str()) &&
        !StartsWithFileWord(file.c_str()))
      file = JoinPath(kWordInstallDir, file);
    report_.Format(
        "INI%d: %s,%s,%s,%s,%s,%s\n", n, file.c_str(), record.section.c_str(), record.key.c_str(),
        record.value.c_str(),
        record.keepExisting ? "설치시 이미 설정된 값이 있으면 이 값은 기록하지 않음" : "",
        record.keepAtUninstall ? "제거시 이 값은 삭제하지 않음" : "");
    texts.push_back(Printf("%s,%s,%s,%s,%s,%s", record.keepExisting ? "1" : "0",
                           record.keepAtUninstall ? "1" : "0", file.c_str(), record.section.c_str(),
                           record.key.c_str(), record.value.c_str()));
    kept.push_back(record.keepAtUninstall);
  }
  std::vector<int> order = KeptFirstOrder(kept);
  for (size_t i = 0; i < order.size(); ++i)
    info_.WriteText("Ini", Printf("Ini%d", static_cast<int>(i + 1)), texts[order[i]]);
}

bool Validator::ProgramPath(const char* key, const char* missing, const char* notFound,
                            const char* notInstalled, int page, int control, std::string* value) {
  std::string path = TrimBlanks(Text(key));
  if (path.empty()) return Stop(MessageKind::kWarning, missing, page, control);
  if (StartsWithPathWord(path.c_str())) {
    *value = path;
    return true;
  }
  std::string resolved = Resolve(path);
  if (!FileExists(resolved)) return Stop(MessageKind::kWarning, notFound, page, control);
  if (!InstallTimePath(resolved, value))
    return Stop(MessageKind::kWarning, notInstalled, page, control);
  return true;
}

bool Validator::RunPage() {
  bool silentTool = Flag("SilentTool"), runApp = Flag("RunApp");
  if (!silentTool && !runApp) return true;
  report_.Write("\n[실행]\n");
  if (silentTool) {
    report_.Format("사용자 설치프로그램: %s\n", TrimBlanks(Text("SilentToolPath")).c_str());
    std::string value;
    if (!ProgramPath("SilentToolPath", "사용자 설치프로그램을 지정하지 않았습니다.",
                     "사용자 설치프로그램으로 지정하신 화일을 찾을 수 없습니다.",
                     "사용자 설치프로그램으로 지정하신 화일을 설치할 화일 중에서는 찾을 수 "
                     "없습니다.\n\n설치할 화일 중에 없는 화일은 사용자 설치프로그램으로 지정할 수 "
                     "없으며, 만약 타겟 시스템에 있는 화일을 사용자 설치프로그램으로 "
                     "지정하시려면 폴더 예약어를 사용하세요.",
                     field::kRun, field::kInstallerProgram, &value))
      return false;
    info_.WriteText("Run", "SilentToolPath", value);
    std::string arguments = TrimBlanks(Text("SilentToolArg"));
    info_.WriteText("Run", "SilentToolArg", arguments);
    report_.Format("사용자 설치프로그램 명령행 인수: %s\n", arguments.c_str());
    bool hide = Flag("HideWizardWindow");
    info_.WriteFlag("Run", "HideWizardWindow", hide);
    report_.Format("사용자 설치프로그램 실행 중 위자드 창 숨기기: %s\n", BuildReport::YesNo(hide));
    bool remove = Flag("DeleteSilentTool");
    info_.WriteFlag("Run", "DeleteSilentTool", remove);
    report_.Format("사용자 설치프로그램 실행 후 삭제: %s\n", BuildReport::YesNo(remove));
  }
  if (runApp) {
    report_.Format("설치 완료 후 실행할 프로그램: %s\n", TrimBlanks(Text("RunAppPath")).c_str());
    std::string value;
    if (!ProgramPath("RunAppPath", "설치 완료 후 실행할 프로그램을 지정하지 않았습니다.",
                     "설치 완료 후 실행할 프로그램으로 지정하신 화일을 찾을 수 없습니다.",
                     "설치 완료 후 실행할 프로그램으로 지정하신 화일을 설치할 화일 중에서는 찾을 "
                     "수 없습니다.\n\n설치할 화일 중에 없는 화일은 설치 완료 후 실행할 "
                     "프로그램으로 지정할 수 없으며, 만약 타겟 시스템에 있는 화일을 설치 완료 후 "
                     "실행할 프로그램으로 지정하시려면 폴더 예약어를 사용하세요.",
                     field::kRun, field::kRunAppProgram, &value))
      return false;
    info_.WriteText("Run", "RunAppPath", value);
    std::string arguments = TrimBlanks(Text("RunAppArg"));
    info_.WriteText("Run", "RunAppArg", arguments);
    report_.Format("설치 완료 후 실행할 프로그램 명령행 인수: %s\n", arguments.c_str());
    bool allowCancel = Flag("AllowCancelRunApp");
    info_.WriteFlag("Run", "AllowCancelRunApp", allowCancel);
    report_.Format("설치 완료 후 실행할 프로그램 실행 선택 가능: %s\n",
                   BuildReport::YesNo(allowCancel));
  }
  return true;
}

bool Validator::Uninstall() {
  if (!Flag("Uninstall")) return true;
  report_.Write("\n[제거]\n");
  long type = Integer("UninstallType");
  info_.WriteInteger("Uninstall", "UninstallType", type);
  static const char* const kTypeLines[] = {
      "제거 타입: 설치시 만든 폴더 안에 설치 이후에 만들어진 화일이 있으면 삭제할지 물어봄\n",
      "제거 타입: 설치시 만든 모든 폴더와 폴더 안의 화일 삭제\n",
      "제거 타입: 설치시 만든 폴더 안에 있는 설치 이후에 만들어진 화일은 삭제하지 않음\n"};
  if (type >= 0 && type <= 2) report_.Write(kTypeLines[type]);

  bool controlPanel = Flag("CPLUninstall");
  if (controlPanel) {
    std::string name = TrimBlanksAndBackslashes(Text("CPLUninstallName"));
    if (name.empty()) {
      name = TitleFromInfo();
      if (!Offer(Printf("제어판의 '프로그램 추가/제거' 항목에 등록할 이름을 지정하지 "
                        "않았습니다.\n\n이름을 '%s'로 하시겠습니까?",
                        name.c_str()),
                 field::kUninstall, field::kControlPanelName, name))
        return false;
    }
    info_.WriteText("Uninstall", "CPLUninstallName", name);
    report_.Format("제어판의 '프로그램 추가/제거' 항목에 등록할 이름: %s\n", name.c_str());
  }
  bool shortcut = Flag("ShortcutUninstall");
  if (shortcut) {
    if (!Flag("Shortcut"))
      return Stop(MessageKind::kWarning,
                  "제거 단축 아이콘을 프로그램그룹에 추가하기 위해서는 프로그램그룹을 만드셔야 "
                  "합니다.",
                  field::kShortcuts, field::kShortcutSwitch);
    std::string group = TrimBlanksAndBackslashes(Text("ProgramGroupName"));
    if (group.empty()) {
      group = TitleFromInfo();
      if (!Offer(Printf("제거 단축 아이콘이 설치될 프로그램그룹의 이름을 지정하지 "
                        "않았습니다.\n\n프로그램그룹의 이름을 '%s'로 하시겠습니까?",
                        group.c_str()),
                 field::kShortcuts, field::kProgramGroupName, group))
        return false;
      if (Flag("OpenProgramGroupFolder")) info_.WriteText("Shortcut", "ProgramGroupName", group);
      report_.Format("프로그램그룹 이름: %s\n", group.c_str());
    }
    std::string name = TrimBlanksAndBackslashes(Text("UninstallShortcutName"));
    if (name.empty()) {
      name = info_.Read("General", "Language") == "1" ? "Uninstall" : "제거";
      if (!Offer(Printf("제거 단축 아이콘의 이름을 지정하지 않았습니다.\n\n이름을 '%s'로 "
                        "하시겠습니까?",
                        name.c_str()),
                 field::kUninstall, field::kUninstallShortcutName, name))
        return false;
    }
    info_.WriteText("Uninstall", "UninstallShortcutName",
                    JoinPath(kWordProgramMenu, group) + "," + name);
    report_.Format("프로그램그룹에 추가할 제거 단축 아이콘의 이름: %s\n", name.c_str());
  }
  if (!controlPanel && !shortcut)
    return Stop(MessageKind::kWarning,
                "제거기능을 사용하기 위해서는 하나 이상의 제거방법을 선택하셔야 합니다.",
                field::kUninstall, field::kUninstallMethod);
  if (Flag("UninstallSilentTool")) {
    report_.Format("사용자 제거프로그램: %s\n",
                   TrimBlanks(Text("UninstallSilentToolPath")).c_str());
    std::string value;
    if (!ProgramPath("UninstallSilentToolPath", "사용자 제거프로그램을 지정하지 않았습니다.",
                     "사용자 제거프로그램으로 지정하신 화일을 찾을 수 없습니다.",
                     "사용자 제거프로그램으로 지정하신 화일을 설치할 화일 중에서는 찾을 수 "
                     "없습니다.\n\n설치할 화일 중에 없는 화일은 사용자 제거프로그램으로 지정할 수 "
                     "없으며, 만약 타겟 시스템에 있는 화일을 사용자 제거프로그램으로 "
                     "지정하시려면 폴더 예약어를 사용하세요.",
                     field::kUninstall, field::kUninstallProgram, &value))
      return false;
    info_.WriteText("Uninstall", "UninstallSilentToolPath", value);
    std::string arguments = TrimBlanks(Text("UninstallSilentToolArg"));
    info_.WriteText("Uninstall", "UninstallSilentToolArg", arguments);
    report_.Format("사용자 제거프로그램 명령행 인수: %s\n", arguments.c_str());
  }
  return true;
}

bool Validator::RemoveOldOutputs() {
  const std::string& output = state_.outputPath;
  if (FileExists(output) || build::FolderExists(output)) {
    if ((host_.ChangeFlagSet(ChangeFlag::kOutputFolderModified) ||
         host_.ChangeFlagSet(ChangeFlag::kFileNameModified)) &&
        !host_.Message(MessageKind::kQuestion,
                       Printf("'%s' 화일이 이미 있습니다.\n\n새로 만들어질 화일을 이 화일에 "
                              "겹쳐쓰시겠습니까?",
                              output.c_str()),
                       kBuildCaption))
      return StopSilently(field::kGeneral, field::kOutputFolder);
  }
  // The old package and its report stay until the new ones are renamed over
  // them, so a build that is refused, fails or is cancelled later leaves the
  // outputs as they were; here they are only checked to be replaceable.
  if (!build::CanReplace(output))
    return Fail(
        Printf("'%s' 를 갱신할 수 없습니다.\n\n설치화일 만들기를 중단합니다.", output.c_str()));
  for (const std::string& volume : ExistingVolumes(output, 1)) {
    if (!build::CanReplace(volume))
      return Fail(
          Printf("'%s' 를 갱신할 수 없습니다.\n\n설치화일 만들기를 중단합니다.", volume.c_str()));
  }
  host_.SetChangeFlag(ChangeFlag::kOutputFolderModified, false);
  host_.SetChangeFlag(ChangeFlag::kFileNameModified, false);
  host_.SaveProject();
  return true;
}

bool Validator::Run(const std::string& builderFolder) {
  std::string folder = builderFolder;
  while (folder.size() > 1 && folder.back() == '\\' && folder[folder.size() - 2] != ':')
    folder.pop_back();
  state_.builderFolder = build::LowerAscii(folder);
  if (!CreateTemporaryFiles()) return false;
  if (!General() || !Window() || !Info() || !Shortcuts() || !OtherFiles()) return false;
  Registry();
  Ini();
  return RunPage() && Uninstall() && RemoveOldOutputs();
}

}  // namespace

void DeleteTemporaryFiles(BuildState* state) {
  if (!state->installInfoPath.empty()) build::RemoveFile(state->installInfoPath);
  if (!state->reportPath.empty()) build::RemoveFile(state->reportPath);
  state->installInfoPath.clear();
  state->reportPath.clear();
}

bool ValidateAndPrepare(BuildHost& host, ProjectSource& project, const std::string& builderFolder,
                        BuildState* state) {
  Validator validator(host, project, state);
  if (validator.Run(builderFolder)) return true;
  DeleteTemporaryFiles(state);
  return false;
}

}  // namespace cg
