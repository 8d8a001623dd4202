// Checks every setting of the active project page by page, offers defaults,
// writes the install information and the report, and removes the previous
// outputs. The first failed check ends the build: the host has then shown
// why and where.
#pragma once

#include <string>

#include "builder/engine/build_host.h"
#include "builder/engine/build_state.h"
#include "builder/engine/project_source.h"

namespace cg {

// builderFolder is the folder of the builder program (defaults are made
// from it). On failure the temporary files are gone; on success they are
// open for the scan and compression passes.
bool ValidateAndPrepare(BuildHost& host, ProjectSource& project, const std::string& builderFolder,
                        BuildState* state);

// Deletes the build's temporary files (install information and report).
void DeleteTemporaryFiles(BuildState* state);

}  // namespace cg
