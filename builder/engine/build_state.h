// The values one build shares between validation, the scan and compression
// passes and the completion step.
#pragma once

#include <stdint.h>

#include <string>

#include <vector>

#include "builder/engine/build_report.h"
#include "builder/engine/build_texts.h"
#include "builder/engine/build_time.h"
#include "builder/engine/install_info.h"
#include "platform/tree_listing.h"

namespace cg {

// The certificate and key the setup file is signed with once it is
// finished; no certificate: it is not signed.
struct SigningRequest {
  std::string certificate;  // Windows paths of PEM or DER files
  std::string key;
  std::string passwordFile;  // optional: its first line is the key's passphrase
  std::string url;           // optional: the author's web address, carried in the signature
  bool Requested() const { return !certificate.empty(); }
};

struct BuildState {
  // Folder of the builder program, no trailing backslash, A to Z in lower case.
  std::string builderFolder;
  std::string sourceFolder;
  // Output folder joined with the setup file name: the first volume.
  std::string outputPath;
  std::string outputFolder;
  uint32_t volumeSize = 0xFFFFFFFF;
  std::string volumeSizeText;
  // Blank: the built-in wizard bitmap.
  std::string wizardBitmapPath;
  std::string licenseFilePath;
  std::string preInfoFilePath;
  bool licenseShown = false, preInfoShown = false, postInfoShown = false;
  bool otherFiles = false;

  // Temporary files of the build, deleted on every way out.
  std::string installInfoPath;
  std::string reportPath;
  InstallInfo installInfo;
  BuildReport report;

  // When the build started (or SOURCE_DATE_EPOCH): the report's head and
  // the install information block's time.
  BuildTime buildTime;
  // Compression threads; 0 takes DefaultThreadCount().
  int threads = 0;
  SigningRequest signing;

  // What the scan found, in block order: every source file and empty
  // folder, then every other file (path and entry).
  struct SourceItem {
    std::string path;      // Windows path
    std::string relative;  // below the source folder
    bool emptyFolder = false;
    TreeEntry entry;
  };
  std::vector<SourceItem> sourceItems;
  std::vector<SourceItem> otherFileItems;

  // Counters of the scan and compression passes.
  uint64_t workTotal = 0;
  uint64_t workDone = 0;
  uint32_t sourceCount = 0;
  uint64_t sourceBytes = 0;
  uint64_t spaceNeeded = 0;
};

}  // namespace cg
