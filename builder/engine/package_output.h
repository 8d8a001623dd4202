// Where a package is written until it is finished. The setup file and its
// volumes are written under temporary names beside the final ones
// ("setup.cgpart.exe", "setup.cgpart.001", ...) and renamed into place only
// when the package is complete, so no signal, crash or full disk leaves a
// half package under the final name. The temporary setup file also carries
// the claim that keeps a second build of the same setup file out.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "builder/engine/output_claim.h"

namespace cg {

// The temporary name of volume 0 for a setup file: ".cgpart" before its
// extension.
std::string TemporarySetupPath(const std::string& setupPath);
// Where the signed copy of volume 0 is written before it replaces the
// temporary one: ".cgsign" before the extension.
std::string SigningSetupPath(const std::string& setupPath);
// Path of volume k of a package whose volume 0 is setupPath.
std::string VolumeFilePath(const std::string& setupPath, uint32_t volume);
// The volumes from `first` on (up to 254) that exist beside setupPath, by
// one listing of the folder rather than a search for each name.
std::vector<std::string> ExistingVolumes(const std::string& setupPath, uint32_t first);

class PackageOutput {
 public:
  enum class Claim { kClaimed, kBusy, kFailed };

  explicit PackageOutput(const std::string& setupPath);
  // Discards whatever was not committed.
  ~PackageOutput();

  // Claims the setup file and removes the temporary files that a build
  // that was killed left behind.
  Claim Acquire();
  // Where the writer writes volume 0.
  const std::string& TemporaryPath() const { return temporary_; }
  // Where a signing tool writes the signed volume 0.
  const std::string& SigningPath() const { return signing_; }
  // Renames the volumes into place (the setup file last, so that it
  // appears only with all its volumes) and removes old volumes beyond the
  // new count. On failure nothing new is left under a final name; failedPath
  // is the name that could not be replaced.
  bool Commit(uint32_t volumeCount, std::string* failedPath);
  // Removes the temporary files and drops the claim.
  void Discard();

 private:
  void RemoveTemporaryVolumes();

  std::string setup_;
  std::string temporary_;
  std::string signing_;
  FileClaim claim_;
  bool committed_ = false;
};

}  // namespace cg
