#include "builder/engine/package_build.h"

#include <stdio.h>

#include "builder/engine/build_files.h"
#include "builder/engine/build_paths.h"
#include "builder/engine/package_passes.h"
#include "builder/engine/page_fields.h"
#include "builder/engine/validation.h"
#include "container/deflate_sink.h"
#include "container/format.h"
#include "container/volume_writer.h"
#include "platform/file_io.h"

namespace cg {

namespace {

const char kStop[] = "\n\n설치화일 만들기를 중단합니다.";

std::string WithPath(const char* format, const std::string& path) {
  char text[1024];
  snprintf(text, sizeof text, format, path.c_str());
  return text;
}

// Writes the runtime image as the first bytes of a new setup file.
bool WriteHead(const std::string& path, const BuildImages& images, bool* created) {
  FileHandle file = FileCreate(path.c_str());
  *created = file != kNoFile;
  if (file == kNoFile) return false;
  bool ok = images.runtime && images.runtimeSize == kModuleSize &&
            FileWrite(file, images.runtime, images.runtimeSize) == 0;
  FileClose(file);
  return ok;
}

}  // namespace

void DeletePackageFiles(const std::string& setupPath) {
  build::RemoveFile(setupPath);
  for (int i = 1; i <= 255; ++i) {
    char extension[8];
    snprintf(extension, sizeof extension, ".%03d", i);
    build::RemoveFile(build::ReplaceExtension(setupPath, extension));
  }
}

BuildOutcome WritePackage(BuildHost& host, ProjectSource& project, BuildState* state,
                          const BuildImages& images) {
  PassResult scan =
      ScanSources(host, project, state, static_cast<uint32_t>(images.wizardBitmap.size()));
  if (scan != PassResult::kDone || host.CancelRequested()) {
    DeleteTemporaryFiles(state);
    if (host.CancelRequested()) return BuildOutcome::kCancelled;
    return scan == PassResult::kTooLarge ? BuildOutcome::kRefused : BuildOutcome::kFailed;
  }

  bool created = false;
  VolumeWriter* writer = nullptr;
  // A first volume too small even for the package header is written as one
  // volume, so the compression pass can still tell the minimum size.
  uint32_t volumeSize = state->volumeSize;
  if (volumeSize < kModuleSize + kPackageHeaderSize) volumeSize = kSingleVolume;
  if (WriteHead(state->outputPath, images, &created))
    writer =
        CreateVolumeWriter(state->outputPath.c_str(), kModuleSize, volumeSize, ZlibDeflateSink());
  if (!writer) {
    DeleteTemporaryFiles(state);
    if (!created) {
      host.Message(MessageKind::kError,
                   WithPath("'%s' 화일을 갱신할 수 없습니다.\n\n설치화일 만들기를 중단합니다.",
                            state->outputPath),
                   kBuildCaption);
      return BuildOutcome::kFailed;
    }
    build::RemoveFile(state->outputPath);
    host.Message(MessageKind::kError,
                 std::string("설치화일을 만드는 중 오류가 발생했습니다.") + kStop, kBuildCaption);
    return BuildOutcome::kFailed;
  }

  PassResult result = CompressPackage(host, project, state, writer, images.wizardBitmap);
  build::RemoveFile(state->installInfoPath);
  state->installInfoPath.clear();
  if (FinishVolumeWriter(writer) != 0) {
    if (!host.CancelRequested() && result == PassResult::kDone)
      host.Message(MessageKind::kError,
                   std::string("설치화일 만들기를 마무리하는 중 오류가 발생했습니다.") + kStop,
                   kBuildCaption);
    if (result == PassResult::kDone) result = PassResult::kFailed;
  }
  bool reportWritten = state->report.Save(state->reportPath);

  if (host.CancelRequested() || result != PassResult::kDone) {
    DeletePackageFiles(state->outputPath);
    DeleteTemporaryFiles(state);
    if (host.CancelRequested()) return BuildOutcome::kCancelled;
    if (result == PassResult::kVolumeTooSmall) {
      host.ShowPageField(0, field::kVolumeSize);
      return BuildOutcome::kRefused;
    }
    return BuildOutcome::kFailed;
  }

  // The report goes beside the setup file; an old one that cannot be
  // replaced keeps the package and only costs the report.
  std::string reportName = state->outputPath + ".txt";
  if (!reportWritten || !build::RemoveFile(reportName) ||
      !build::MoveFileTo(state->reportPath, reportName)) {
    host.Message(
        MessageKind::kWarning,
        WithPath("'%s' 화일을 갱신할 수 없습니다.\n\nReport화일을 만들 수 없습니다.", reportName),
        kBuildCaption);
  }
  DeleteTemporaryFiles(state);
  host.ShowStatus("설치화일 만들기를 완료했습니다.");
  host.ShowCurrentItem("");
  return BuildOutcome::kBuilt;
}

BuildOutcome BuildProject(BuildHost& host, ProjectSource& project, const std::string& builderFolder,
                          const BuildImages& images, BuildState* state) {
  if (!ValidateAndPrepare(host, project, builderFolder, state)) return BuildOutcome::kRefused;
  return WritePackage(host, project, state, images);
}

}  // namespace cg
