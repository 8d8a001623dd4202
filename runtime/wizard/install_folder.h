// The install folder the folder page offers and the checks it makes before
// the installation starts.
#pragma once

#include "runtime/rules/registry_folder_value.h"

namespace cg {

// The registry folder form evaluated against this machine's registry,
// environment and files.
RegistryFolderResult EvaluateRegistryFolderHere(const char* form);

// [General] DefInstallFolder as the folder page shows it: a registry form
// evaluated, words expanded, a plain name put below the package folder (or
// below the Windows drive when the package lies on a removable drive or a
// CD-ROM). Sets the browse suffix of the wizard state. out holds kTextSize
// bytes.
void DefaultInstallFolder(char* out);

}  // namespace cg
