// A whole build: validation, then the package written behind the runtime
// image, then the report put beside the setup file. On every failure or
// cancel no package file and no report is left behind.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "builder/engine/build_host.h"
#include "builder/engine/build_state.h"
#include "builder/engine/project_source.h"

namespace cg {

enum class BuildOutcome {
  kBuilt,      // the package is complete (a report warning may have been shown)
  kRefused,    // a check failed (the first volume or the sizes included) or the author answered No
  kFailed,     // writing failed; the reason has been shown
  kCancelled,  // the cancel flag was set
};

struct BuildImages {
  // The setup runtime, exactly 65,536 bytes.
  const uint8_t* runtime = nullptr;
  uint32_t runtimeSize = 0;
  // The built-in wizard picture.
  std::vector<uint8_t> wizardBitmap;
};

// After a successful validation: scan, write the head, compress, finish,
// and move the report. The temporary files are gone afterwards.
BuildOutcome WritePackage(BuildHost& host, ProjectSource& project, BuildState* state,
                          const BuildImages& images);

// Validation and WritePackage.
BuildOutcome BuildProject(BuildHost& host, ProjectSource& project, const std::string& builderFolder,
                          const BuildImages& images, BuildState* state);

// Deletes the setup file and every volume file .001 to .255 beside it.
void DeletePackageFiles(const std::string& setupPath);

}  // namespace cg
