/*
 * Names, claims, commits and discards the files of a package in progress. Acquire locks the
 * temporary setup file and clears leftovers; Commit renames the volumes and then the setup file;
 * Discard removes what was not committed. The claim and the committed flag together decide whether
 * this object may delete the temporary files.
 */
#include "builder/engine/package_output.h"

#include "builder/engine/build_files.h"
#include "container/format.h"
#include "container/volume_path.h"
#include "platform/path_rules_std.h"

namespace cg {

namespace {

// The setup file's name with a marker before its extension.
std::string Marked(const std::string& setupPath, const char* marker) {
  // "setup.exe" with ".cgpart" gives "setup.cgpart.exe"; a name without an extension gets the
  // marker at its end.
  size_t dot = ExtensionOffset(setupPath);
  if (dot == std::string::npos) return setupPath + marker;
  return setupPath.substr(0, dot) + marker + setupPath.substr(dot);
}

}  // namespace

std::string TemporarySetupPath(const std::string& setupPath) {
  return Marked(setupPath, ".cgpart");
}

std::string SigningSetupPath(const std::string& setupPath) { return Marked(setupPath, ".cgsign"); }

std::string VolumeFilePath(const std::string& setupPath, uint32_t volume) {
  char path[1024];
  // An empty string means that no path could be made for this volume.
  if (!VolumePath(setupPath.c_str(), volume, path, sizeof path)) return std::string();
  return path;
}

std::vector<std::string> ExistingVolumes(const std::string& setupPath, uint32_t first) {
  std::vector<std::string> found;
  std::vector<build::FolderEntry> entries;
  if (!build::ListFolder(FolderPart(setupPath), &entries)) return found;
  // Results come in rising volume order, and gaps are allowed: a missing .002 does not hide .003.
  // Folders with a matching name are skipped.
  for (uint32_t k = first; k < kMaxVolumeCount; ++k) {
    std::string name = FileNamePart(VolumeFilePath(setupPath, k));
    for (const build::FolderEntry& entry : entries) {
      if (!entry.isFolder && EqualNoCase(entry.name, name)) {
        found.push_back(VolumeFilePath(setupPath, k));
        break;
      }
    }
  }
  return found;
}

PackageOutput::PackageOutput(const std::string& setupPath)
    : setup_(setupPath),
      temporary_(TemporarySetupPath(setupPath)),
      signing_(SigningSetupPath(setupPath)) {}

PackageOutput::~PackageOutput() { Discard(); }

PackageOutput::Claim PackageOutput::Acquire() {
  // The claim must come before the cleanup, or a second build would delete the volumes of one
  // still running.
  switch (claim_.Take(temporary_)) {
    case FileClaim::Result::kBusy:
      return Claim::kBusy;
    case FileClaim::Result::kFailed:
      return Claim::kFailed;
    case FileClaim::Result::kClaimed:
      break;
  }
  // Whatever is there now was left by a build that did not end well.
  RemoveTemporaryVolumes();
  return Claim::kClaimed;
}

// The temporary setup file is left alone here because it carries the claim.
void PackageOutput::RemoveTemporaryVolumes() {
  for (const std::string& volume : ExistingVolumes(temporary_, 1)) build::RemoveFile(volume);
  build::RemoveFile(signing_);
}

// *failedPath must be empty on entry, since its content is what signals a failed rename below.
bool PackageOutput::Commit(uint32_t volumeCount, std::string* failedPath) {
  if (!claim_.Held()) return false;
  uint32_t moved = 1;
  for (; moved < volumeCount; ++moved) {
    std::string target = VolumeFilePath(setup_, moved);
    if (!build::ReplaceFileWith(VolumeFilePath(temporary_, moved), target)) {
      *failedPath = target;
      break;
    }
  }
  // With three volumes, 1 and 2 move first and the setup file last. If volume 2 fails, moved stays
  // 2, the setup file is not touched and volume 1 is removed again.
  if (moved == volumeCount && !build::ReplaceFileWith(temporary_, setup_)) *failedPath = setup_;
  if (!failedPath->empty()) {
    // The volumes already in place belong to no setup file now.
    for (uint32_t k = 1; k < moved; ++k) build::RemoveFile(VolumeFilePath(setup_, k));
    return false;
  }
  // From here on Discard does nothing, so the destructor leaves the finished package alone.
  committed_ = true;
  claim_.Release();
  // Old volumes beyond the new count would be read as part of the package
  // by anyone who copies the folder.
  for (const std::string& volume : ExistingVolumes(setup_, volumeCount)) build::RemoveFile(volume);
  return true;
}

void PackageOutput::Discard() {
  // Without the claim the temporary files may belong to another build, so they are not touched.
  // The claim is released last, after the files are gone.
  if (committed_ || !claim_.Held()) return;
  RemoveTemporaryVolumes();
  build::RemoveFile(temporary_);
  claim_.Release();
}

}  // namespace cg
