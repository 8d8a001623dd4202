// The Authenticode signature of a package's first volume as cgpack shows
// it: where its certificate table lies, who signed, and whether the digest
// it signs is the digest of the package's bytes; and osslsigncode's own
// verification of it, when that program is installed.
#pragma once

#include <stdint.h>

#include <string>

#include "builder/cli/cgpack/authenticode.h"

namespace cg {

struct PackageSignatureInfo {
  bool present = false;
  uint32_t tableOffset = 0, tableSize = 0;
  AuthenticodeInfo authenticode;
  // Set when cgpack computed the file's digest (SHA-1 and SHA-256).
  bool digestChecked = false;
  bool digestMatches = false;
};

// Reads the signature behind the package's bytes of the first volume at
// path (they end at dataEnd). With withDigest the file's own digest is
// computed and compared. True also for an unsigned file (present false);
// false with a reason when a certificate table is there but lies elsewhere,
// is damaged or holds no Authenticode signature.
bool InspectPackageSignature(const std::string& path, uint32_t dataEnd, bool withDigest,
                             PackageSignatureInfo* info, std::string* reason);

// One line about the signature for the terminal (UTF-8), without its end.
std::string FormatSignature(const PackageSignatureInfo& info);

// osslsigncode's verification of the signed file at path: its answer, or
// not run when the program is not installed. caFile (may be empty) is the
// certificate the chain is trusted up to, instead of the system's.
struct ToolVerification {
  bool run = false;
  bool passed = false;
  std::string reason;  // why it failed, in its words
};
ToolVerification VerifyWithSignTool(const std::string& path, const std::string& caFile);

}  // namespace cg
