#include "builder/engine/package_passes.h"

#include <stdio.h>

#include <string>

#include "builder/engine/build_files.h"
#include "builder/engine/build_paths.h"
#include "builder/engine/text_format.h"
#include "container/block_names.h"
#include "container/format.h"
#include "container/volume_writer.h"
#include "platform/file_io.h"
#include "settings/install_info_keys.h"
#include "settings/record_limits.h"
#include "settings/records.h"

namespace cg {

namespace {

using build::Printf;

const char kStop[] = "\n\n설치화일 만들기를 중단합니다.";

// The other files of the project in record order, as the store holds them.
std::vector<std::string> OtherFilePaths(ProjectSource& project) {
  std::vector<std::string> paths;
  std::string record;
  for (int n = 1; project.ReadValue(Printf(kKeyMiscFileRecord, n), &record); ++n)
    paths.push_back(ParseOtherFileRecord(record.substr(0, kProjectOtherFileRecordSize - 1)).file);
  return paths;
}

class Scan {
 public:
  Scan(BuildHost& host, BuildState& state) : host_(host), state_(state) {}

  // False when the walk failed; a set cancel flag ends it early but well.
  bool Walk(const std::string& folder) {
    std::vector<build::FolderEntry> entries;
    if (!build::ListFolder(folder, &entries)) return false;
    for (const build::FolderEntry& entry : entries) {
      if (host_.CancelRequested()) return true;
      std::string path = build::JoinPath(folder, entry.name);
      if (entry.isFolder) {
        if (!Walk(path)) return false;
        continue;
      }
      if (!Add(path, entry.size)) return false;
      state_.sourceBytes += entry.size;
      state_.sourceCount += 1;
    }
    return true;
  }

  // Counts a file into the work and the space needed; false (with the
  // message shown) when it is too large for the package.
  bool tooLarge = false;
  bool Add(const std::string& path, uint64_t size) {
    if (size > kLargestFile) {
      host_.Message(
          MessageKind::kError,
          Printf("'%s' 화일은 4GB 이상이므로 설치화일에 넣을 수 없습니다.%s", path.c_str(), kStop),
          kBuildCaption);
      tooLarge = true;
      return false;
    }
    state_.workTotal += size;
    state_.spaceNeeded += size;
    if (state_.spaceNeeded > kLargestTotal || state_.workTotal > kLargestTotal) {
      host_.Message(MessageKind::kError,
                    Printf("설치할 화일의 크기가 모두 2GB 이상이므로 설치화일을 만들 수 "
                           "없습니다.%s",
                           kStop),
                    kBuildCaption);
      tooLarge = true;
      return false;
    }
    return true;
  }

 private:
  BuildHost& host_;
  BuildState& state_;
};

class Compression {
 public:
  Compression(BuildHost& host, BuildState& state, VolumeWriter* writer)
      : host_(host), state_(state), writer_(writer), buffer_(kIoBufferSize) {}

  bool File(const std::string& path, const std::string& name);
  bool Memory(const std::vector<uint8_t>& bytes, const std::string& name);
  bool Walk(const std::string& folder);

 private:
  bool Cancelled() { return host_.CancelRequested(); }
  void Error(const std::string& text) {
    if (!Cancelled()) host_.Message(MessageKind::kError, text, kBuildCaption);
  }
  // The words for a writer that failed, by what went wrong.
  std::string WriterMessage(const std::string& path) {
    if (WriterLastFault(writer_) == kWriterTooManyVolumes)
      return Printf(
          "설치화일의 볼륨이 255개를 넘습니다. 설치화일의 볼륨 크기를 더 크게 "
          "지정하세요.%s",
          kStop);
    return Printf("'%s' 화일을 압축하는 중 오류가 발생했습니다.%s", path.c_str(), kStop);
  }
  void Progress(uint32_t bytes) {
    state_.workDone += bytes;
    host_.WorkDone(bytes);
  }

  BuildHost& host_;
  BuildState& state_;
  VolumeWriter* writer_;
  std::vector<uint8_t> buffer_;
};

bool Compression::File(const std::string& path, const std::string& name) {
  FileHandle file = FileOpenRead(path.c_str());
  if (file == kNoFile) {
    Error(Printf("'%s' 화일을 열수 없습니다.%s", path.c_str(), kStop));
    return false;
  }
  uint32_t high = kNoVersion, low = kNoVersion;
  if (!build::FileVersion(path, &high, &low)) high = low = kNoVersion;
  if (BeginBlock(writer_, name.c_str(), build::LastWriteDosTime(path), high, low) != 0) {
    FileClose(file);
    Error(WriterMessage(path));
    return false;
  }
  bool ok = true;
  while (!Cancelled()) {
    int32_t count = FileRead(file, buffer_.data(), kIoBufferSize);
    if (count == 0) break;
    if (count < 0) {
      Error(Printf("'%s' 화일을 읽는 중 오류가 발생했습니다.%s", path.c_str(), kStop));
      ok = false;
      break;
    }
    if (WriteBlockData(writer_, buffer_.data(), static_cast<uint32_t>(count)) != 0) {
      Error(WriterMessage(path));
      ok = false;
      break;
    }
    if (!Cancelled()) Progress(static_cast<uint32_t>(count));
  }
  FileClose(file);
  if (!ok) {
    EndBlock(writer_);
    return false;
  }
  if (EndBlock(writer_) != 0) {
    Error(WriterMessage(path));
    return false;
  }
  return true;
}

bool Compression::Memory(const std::vector<uint8_t>& bytes, const std::string& name) {
  if (BeginBlock(writer_, name.c_str(), 0, kNoVersion, kNoVersion) != 0 ||
      WriteBlockData(writer_, bytes.data(), static_cast<uint32_t>(bytes.size())) != 0 ||
      EndBlock(writer_) != 0)
    return false;
  if (!Cancelled()) Progress(static_cast<uint32_t>(bytes.size()));
  return true;
}

bool Compression::Walk(const std::string& folder) {
  std::vector<build::FolderEntry> entries;
  if (!build::ListFolder(folder, &entries)) return false;
  for (const build::FolderEntry& entry : entries) {
    if (Cancelled()) return true;
    std::string path = build::JoinPath(folder, entry.name);
    if (entry.isFolder) {
      if (!Walk(path)) return false;
      continue;
    }
    std::string relative = build::RelativeToFolder(path, state_.sourceFolder);
    host_.ShowCurrentItem(relative);
    if (!File(path, kBlockSourcePrefix + relative)) return false;
  }
  bool isSource = build::EqualNoCase(folder, state_.sourceFolder);
  if (!entries.empty() || isSource || Cancelled()) return true;
  // An empty folder is installed too: a block without data whose name ends
  // in a backslash.
  std::string name =
      kBlockSourcePrefix + build::RelativeToFolder(folder, state_.sourceFolder) + "\\";
  return BeginBlock(writer_, name.c_str(), build::LastWriteDosTime(folder), kNoVersion,
                    kNoVersion) == 0 &&
         EndBlock(writer_) == 0;
}

}  // namespace

PassResult ScanSources(BuildHost& host, ProjectSource& project, BuildState* state,
                       uint32_t wizardBitmapSize) {
  state->workTotal = state->workDone = state->spaceNeeded = state->sourceBytes = 0;
  state->sourceCount = 0;
  host.ShowStatus("준비 중입니다...");
  Scan scan(host, *state);

  // What the compression pass reads besides the installed files.
  uint64_t size = wizardBitmapSize;
  if (!state->wizardBitmapPath.empty() && !build::FileSize(state->wizardBitmapPath, &size))
    return PassResult::kFailed;
  state->workTotal += size;
  for (const std::string* text : {&state->licenseFilePath, &state->preInfoFilePath}) {
    if (text->empty()) continue;
    if (!build::FileSize(*text, &size)) return PassResult::kFailed;
    state->workTotal += size;
  }

  if (!scan.Walk(state->sourceFolder))
    return scan.tooLarge ? PassResult::kTooLarge : PassResult::kFailed;
  if (state->otherFiles && !host.CancelRequested()) {
    for (const std::string& path : OtherFilePaths(project)) {
      if (host.CancelRequested()) break;
      if (!build::FileSize(path, &size)) return PassResult::kFailed;
      if (!scan.Add(path, size)) return PassResult::kTooLarge;
      if (!build::IsInsideFolder(path, state->sourceFolder)) {
        state->sourceBytes += size;
        state->sourceCount += 1;
      }
    }
  }
  state->installInfo.WriteInteger(kSectionGeneral, kInfoSpaceNeeded,
                                  static_cast<long>(state->spaceNeeded));
  if (!state->installInfo.Save(state->installInfoPath) ||
      !build::FileSize(state->installInfoPath, &size))
    return PassResult::kFailed;
  state->workTotal += size;
  host.WorkTotal(static_cast<uint32_t>(state->workTotal));
  return PassResult::kDone;
}

PassResult CompressPackage(BuildHost& host, ProjectSource& project, BuildState* state,
                           VolumeWriter* writer, const std::vector<uint8_t>& wizardBitmap) {
  state->workDone = 0;
  Compression compression(host, *state, writer);
  auto cancelled = [&host] { return host.CancelRequested(); };

  if (!cancelled()) {
    host.ShowStatus("설치 정보화일을 압축하는 중입니다...");
    host.ShowCurrentItem("");
    if (!compression.File(state->installInfoPath, kBlockInstallInfo)) return PassResult::kFailed;
  }
  if (!cancelled()) {
    host.ShowStatus("위자드 창 비트맵 화일을 압축하는 중입니다...");
    if (state->wizardBitmapPath.empty()) {
      host.ShowCurrentItem("Cargomaker 기본 위자드 창 비트맵");
      if (!compression.Memory(wizardBitmap, kBlockWizardBitmap)) {
        if (!cancelled())
          host.Message(MessageKind::kError,
                       Printf("위자드 창 비트맵 화일을 압축하는 중 오류가 발생했습니다.%s", kStop),
                       kBuildCaption);
        return PassResult::kFailed;
      }
    } else {
      host.ShowCurrentItem(state->wizardBitmapPath);
      if (!compression.File(state->wizardBitmapPath, kBlockWizardBitmap))
        return PassResult::kFailed;
    }
  }
  const std::pair<const std::string*, const char*> texts[] = {
      {&state->licenseFilePath, kBlockLicenseText},
      {&state->preInfoFilePath, kBlockPreInstallText}};
  for (const auto& text : texts) {
    if (cancelled() || text.first->empty()) continue;
    host.ShowStatus("정보화일을 압축하는 중입니다...");
    host.ShowCurrentItem(*text.first);
    if (!compression.File(*text.first, text.second)) return PassResult::kFailed;
  }

  // Setup needs everything so far before it can ask for a second disk.
  if (!cancelled() && state->volumeSize < WriterRunningTotal(writer)) {
    host.Message(MessageKind::kWarning,
                 Printf("설치화일의 볼륨 크기를 %lu 바이트 이상으로 지정하세요.%s",
                        static_cast<unsigned long>(WriterRunningTotal(writer)), kStop),
                 kBuildCaption);
    return PassResult::kVolumeTooSmall;
  }

  if (!cancelled()) {
    const std::string& source = state->sourceFolder;
    if (source.size() == 3 && source[1] == ':')
      host.ShowStatus(
          Printf("'%s' 드라이브의 내용을 압축하는 중입니다...", source.substr(0, 2).c_str()));
    else
      host.ShowStatus(
          Printf("'%s' 폴더의 내용을 압축하는 중입니다...", build::FileNamePart(source).c_str()));
    host.ShowCurrentItem("");
    if (!compression.Walk(source)) return PassResult::kFailed;
  }

  if (state->otherFiles && !cancelled()) {
    host.ShowStatus("기타 화일을 압축하는 중입니다...");
    host.ShowCurrentItem("");
    std::vector<std::string> paths = OtherFilePaths(project);
    for (size_t i = 0; i < paths.size() && !cancelled(); ++i) {
      host.ShowCurrentItem(paths[i]);
      if (!compression.File(paths[i], Printf(kBlockOtherFileFormat, static_cast<int>(i + 1))))
        return PassResult::kFailed;
    }
  }

  state->report.WriteTotals(state->sourceCount, state->sourceBytes, WriterCurrentVolume(writer) + 1,
                            WriterRunningTotal(writer), WriterVolumeSize(writer),
                            WriterVolumePosition(writer));
  host.ShowStatus("설치화일 만들기를 마무리 합니다...");
  host.ShowCurrentItem("");
  return PassResult::kDone;
}

}  // namespace cg
