/*
 * Runs a build from validation to the placed report. WritePackage claims the output, scans the
 * sources, puts the runtime image at the head of the temporary setup file, lets the compression
 * pass append through a volume writer, and then finishes, signs and commits. State travels in
 * BuildState, while PackageOutput owns the temporary package files and removes them if no commit
 * took place. Cancellation is polled between steps and takes precedence over a step's own result
 * when the outcome is chosen.
 */
#include "builder/engine/package_build.h"

#include <stdio.h>

#include "builder/engine/build_files.h"
#include "builder/engine/build_texts.h"
#include "builder/engine/package_passes.h"
#include "builder/engine/package_signing.h"
#include "builder/engine/page_fields.h"
#include "builder/engine/text_format.h"
#include "builder/engine/validation.h"
#include "container/deflate_sink.h"
#include "container/format.h"
#include "container/volume_writer.h"
#include "platform/file_io.h"
#include "platform/path_rules_std.h"

namespace cg {

namespace {

using build::Printf;

// Writes the runtime image as the first bytes of the (claimed, temporary)
// setup file.
bool WriteHead(const std::string& path, const BuildImages& images, bool* created) {
  // The created flag lets the caller tell a file that could not be opened from an image that could
  // not be written, which get different messages.
  FileHandle file = FileCreate(path.c_str());
  *created = file != kNoFile;
  if (file == kNoFile) return false;
  // The size must match exactly because the volume writer is told to start at kModuleSize; a
  // shorter image would leave a gap before the package data.
  bool ok = images.runtime && images.runtimeSize == kModuleSize &&
            FileWrite(file, images.runtime, images.runtimeSize) == 0;
  FileClose(file);
  return ok;
}

}  // namespace

void DeletePackageFiles(const std::string& setupPath) {
  build::RemoveFile(setupPath);
  for (const std::string& volume : ExistingVolumes(setupPath, 1)) build::RemoveFile(volume);
}

// On return *output is set only for kClaimed; otherwise it is null and the message has been shown.
PackageOutput::Claim ClaimPackageOutput(BuildHost& host, const BuildState& state,
                                        std::unique_ptr<PackageOutput>* output) {
  output->reset(new PackageOutput(state.outputPath));
  PackageOutput::Claim claim = (*output)->Acquire();
  if (claim == PackageOutput::Claim::kClaimed) return claim;
  output->reset();
  if (claim == PackageOutput::Claim::kBusy)
    host.Message(MessageKind::kError,
                 Printf(kTextOutputBusy, state.outputPath.c_str()) + kTextBuildStops,
                 kBuildCaption);
  else
    host.Message(MessageKind::kError,
                 Printf(kTextFileNotReplaced, state.outputPath.c_str()) + kTextBuildStops,
                 kBuildCaption);
  return claim;
}

VolumeWriter* OpenPackageWriter(BuildHost& host, const BuildState& state,
                                const PackageOutput& output, const BuildImages& images) {
  bool created = false;
  VolumeWriter* writer = nullptr;
  // A first volume too small even for the package header is written as one
  // volume, so the compression pass can still tell the minimum size.
  uint32_t volumeSize = state.volumeSize;
  // With the 65,536-byte runtime, a volume size of 60,000 could not even hold the image, so it is
  // replaced by kSingleVolume here. state.volumeSize keeps the value the project asked for.
  if (volumeSize < kModuleSize + kPackageHeaderSize) volumeSize = kSingleVolume;
  const std::string& path = output.TemporaryPath();
  // The writer is created only after the head is written and its file closed. If either step
  // fails, writer stays null and created selects the message below.
  if (WriteHead(path, images, &created))
    writer = CreateVolumeWriter(path.c_str(), kModuleSize, volumeSize, ZlibDeflateSink());
  if (writer) return writer;
  if (!created)
    host.Message(MessageKind::kError,
                 Printf(kTextFileNotReplaced, state.outputPath.c_str()) + kTextBuildStops,
                 kBuildCaption);
  else
    host.Message(MessageKind::kError, std::string(kTextBuildFailed) + kTextBuildStops,
                 kBuildCaption);
  return nullptr;
}

PassResult FinishPackage(BuildHost& host, const BuildState& state, PackageOutput& output,
                         VolumeWriter* writer, PassResult result) {
  // The counts must be read before FinishVolumeWriter, which frees the writer. Volumes are
  // numbered from 0, so a current volume of 2 means three files.
  uint32_t volumeCount = WriterCurrentVolume(writer) + 1;
  // Where the package's bytes end in the first volume: all of them in one
  // volume, a full volume when it is split.
  uint32_t dataEnd = volumeCount == 1 ? WriterRunningTotal(writer) : WriterVolumeSize(writer);
  // The finish call stands first in the condition so that it runs, and frees the writer, even when
  // an earlier pass failed. An earlier failure keeps its own result and gets no second message.
  if (FinishVolumeWriter(writer) != 0 && result == PassResult::kDone) {
    if (!host.CancelRequested())
      host.Message(MessageKind::kError, std::string(kTextFinishFailed) + kTextBuildStops,
                   kBuildCaption);
    result = PassResult::kFailed;
  }
  // A cancelled build can return kDone from here without a commit, so the caller must ask
  // CancelRequested as well as look at the result.
  if (result != PassResult::kDone || host.CancelRequested()) return result;
  // Signing comes before the commit, while volume 0 still has its temporary name; a failed signing
  // therefore leaves the final name untouched.
  if (state.signing.Requested() && !SignPackage(host, state, output, dataEnd))
    return PassResult::kFailed;
  // Asked again because a cancel may have arrived during signing.
  if (host.CancelRequested()) return result;
  std::string failed;
  if (!output.Commit(volumeCount, &failed)) {
    host.Message(MessageKind::kError,
                 Printf(kTextFileNotReplaced, failed.c_str()) + kTextBuildStops, kBuildCaption);
    return PassResult::kFailed;
  }
  return PassResult::kDone;
}

bool PlaceReport(BuildHost& host, BuildState* state) {
  // The report goes beside the setup file. When it cannot be written there
  // the package stays, but the build's last step has failed.
  std::string reportName = state->outputPath + ".txt";
  // The order matters: the old report is removed only once the new one has been saved, so a failed
  // save leaves the old one in place.
  bool placed = state->report.Save(state->reportPath) && build::RemoveFile(reportName) &&
                build::MoveFileTo(state->reportPath, reportName);
  if (!placed) {
    host.Message(MessageKind::kWarning, Printf(kTextReportNotReplaced, reportName.c_str()),
                 kBuildCaption);
  }
  return placed;
}

BuildOutcome WritePackage(BuildHost& host, ProjectSource& project, BuildState* state,
                          const BuildImages& images) {
  // Checked before the claim, so a refusal here creates no output file.
  if (!CheckSigning(host, *state)) {
    DeleteTemporaryFiles(state);
    return BuildOutcome::kRefused;
  }
  // Each early return below relies on this pointer's destructor to discard the temporary package
  // and drop the claim.
  std::unique_ptr<PackageOutput> output;
  PackageOutput::Claim claim = ClaimPackageOutput(host, *state, &output);
  if (claim != PackageOutput::Claim::kClaimed) {
    DeleteTemporaryFiles(state);
    return claim == PackageOutput::Claim::kBusy ? BuildOutcome::kRefused : BuildOutcome::kFailed;
  }
  PassResult scan =
      ScanSources(host, project, state, static_cast<uint32_t>(images.wizardBitmap.size()));
  if (scan != PassResult::kDone || host.CancelRequested()) {
    DeleteTemporaryFiles(state);
    if (host.CancelRequested()) return BuildOutcome::kCancelled;
    // A scan that neither finished nor failed counts as a refusal.
    return scan == PassResult::kFailed ? BuildOutcome::kFailed : BuildOutcome::kRefused;
  }

  VolumeWriter* writer = OpenPackageWriter(host, *state, *output, images);
  if (!writer) {
    DeleteTemporaryFiles(state);
    return BuildOutcome::kFailed;
  }
  PassResult result = CompressPackage(host, project, state, writer, images.wizardBitmap);
  // The install information file is not needed once the compression pass has returned, whatever
  // its result; the path is cleared so that nothing refers to the removed file.
  build::RemoveFile(state->installInfoPath);
  state->installInfoPath.clear();
  result = FinishPackage(host, *state, *output, writer, result);
  output.reset();  // removes what was not committed

  if (host.CancelRequested() || result != PassResult::kDone) {
    DeleteTemporaryFiles(state);
    if (host.CancelRequested()) return BuildOutcome::kCancelled;
    // FinishPackage passes this result through unchanged, so the author can be led to the volume
    // size field on page 0.
    if (result == PassResult::kVolumeTooSmall) {
      host.ShowPageField(0, field::kVolumeSize);
      return BuildOutcome::kRefused;
    }
    return BuildOutcome::kFailed;
  }

  // The report is moved out of its temporary path before the temporary files are deleted. Its
  // failure changes the outcome but leaves the package in place.
  bool reported = PlaceReport(host, state);
  DeleteTemporaryFiles(state);
  host.ShowStatus(kStatusBuilt);
  host.ShowCurrentItem("");
  return reported ? BuildOutcome::kBuilt : BuildOutcome::kReportFailed;
}

BuildOutcome BuildProject(BuildHost& host, ProjectSource& project, const std::string& builderFolder,
                          const BuildImages& images, BuildState* state) {
  // A refused validation returns before any output is claimed.
  if (!ValidateAndPrepare(host, project, builderFolder, state)) return BuildOutcome::kRefused;
  return WritePackage(host, project, state, images);
}

}  // namespace cg
