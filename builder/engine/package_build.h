// A whole build: validation, then the package written behind the runtime
// image, then the report put beside the setup file. On every failure or
// cancel no package file and no report is left behind, and no file under a
// final name is ever half written: the package is written under temporary
// names and renamed into place once it is finished.
#pragma once

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "builder/engine/build_host.h"
#include "builder/engine/build_state.h"
#include "builder/engine/package_output.h"
#include "builder/engine/package_passes.h"
#include "builder/engine/project_source.h"

namespace cg {

struct VolumeWriter;

enum class BuildOutcome {
  kBuilt,      // the package and its report are in place
  kRefused,    // a check failed (the first volume or the sizes included) or the author answered No
  kFailed,     // writing failed; the reason has been shown
  kCancelled,  // the cancel flag was set
  kReportFailed,  // the package is in place, its report could not be written (shown)
};

struct BuildImages {
  // The setup runtime, exactly 65,536 bytes.
  const uint8_t* runtime = nullptr;
  uint32_t runtimeSize = 0;
  // The built-in wizard picture.
  std::vector<uint8_t> wizardBitmap;
};

// The steps after validation, for a front end that runs them one by one
// (WritePackage runs them in this order, on one thread):
//   CheckSigning, ClaimPackageOutput, ScanSources, OpenPackageWriter,
//   CompressPackage, FinishPackage, PlaceReport.
// Each failing step has shown its message; the output's destructor removes
// whatever was not committed, and DeleteTemporaryFiles the build's own
// temporary files.

// Claims the setup file for this build into *output. A second build of the
// same setup file is refused at once with a message naming it (kBusy).
PackageOutput::Claim ClaimPackageOutput(BuildHost& host, const BuildState& state,
                                        std::unique_ptr<PackageOutput>* output);
// Writes the runtime image and opens the writer on the temporary name.
// Null (with the message shown) on failure.
VolumeWriter* OpenPackageWriter(BuildHost& host, const BuildState& state,
                                const PackageOutput& output, const BuildImages& images);
// Finishes the writer (always; it is freed) and, when result is kDone and
// the build was not cancelled, signs the first volume when that was asked
// for and renames the package into place. The result of the whole package
// step.
PassResult FinishPackage(BuildHost& host, const BuildState& state, PackageOutput& output,
                         VolumeWriter* writer, PassResult result);
// Writes the report beside the finished package; false (with the warning
// shown) when it cannot be written there.
bool PlaceReport(BuildHost& host, BuildState* state);

// After a successful validation: all the steps above. The temporary files
// are gone afterwards.
BuildOutcome WritePackage(BuildHost& host, ProjectSource& project, BuildState* state,
                          const BuildImages& images);

// Validation and WritePackage.
BuildOutcome BuildProject(BuildHost& host, ProjectSource& project, const std::string& builderFolder,
                          const BuildImages& images, BuildState* state);

// Deletes the setup file and every volume file .001 to .255 beside it.
void DeletePackageFiles(const std::string& setupPath);

}  // namespace cg
