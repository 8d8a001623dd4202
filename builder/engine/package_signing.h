// Signing a finished package: osslsigncode signs the first volume (the
// program Windows starts, with every block in it) before the package is
// renamed into place, so a signing that fails leaves no unsigned package
// under the final name. Its certificate table goes behind the package's own
// bytes; the volumes and the package header stay as they were written.
#pragma once

#include <stdint.h>

#include <string>

#include "builder/engine/build_host.h"
#include "builder/engine/build_state.h"
#include "builder/engine/package_output.h"

namespace cg {

// Before anything is written: the tool is there and the files named for
// signing exist. False with the message shown.
bool CheckSigning(BuildHost& host, const BuildState& state);

// Signs the finished temporary volume 0 of output, whose package bytes end
// at dataEnd, and checks that the result is that package with a
// certificate table at its end and nothing else changed but the PE fields
// signing sets. False with the message shown; the temporary file is then as
// it was and the signed copy is gone.
bool SignPackage(BuildHost& host, const BuildState& state, const PackageOutput& output,
                 uint32_t dataEnd);

}  // namespace cg
