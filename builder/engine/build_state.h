// The values one build shares between validation, the scan and compression
// passes and the completion step.
#pragma once

#include <stdint.h>

#include <string>

#include <vector>

#include "builder/engine/build_report.h"
#include "builder/engine/build_time.h"
#include "builder/engine/install_info.h"
#include "platform/tree_listing.h"

namespace cg {

// Fixed page and control numbers of the fields a build points at.
namespace field {
constexpr int kGeneral = 0, kWindow = 1, kInfo = 2, kShortcuts = 3, kOtherFiles = 4, kRun = 7,
              kUninstall = 8;
constexpr int kTitle = 1009, kSourceFolder = 1010, kInstallFolder = 1012, kOutputFolder = 1014,
              kFileName = 1016, kVolumeSize = 1017;
constexpr int kWizardBitmap = 1030;
constexpr int kLicenseFile = 1047, kPreInfoFile = 1051, kPostInfoFile = 1055;
constexpr int kShortcutSwitch = 1021, kProgramGroupName = 1022, kShortcutList = 1024,
              kShortcutEdit = 1026;
constexpr int kOtherFileList = 1107, kOtherFileEdit = 1109;
constexpr int kInstallerProgram = 1083, kRunAppProgram = 1090;
constexpr int kUninstallMethod = 1067, kControlPanelName = 1068, kUninstallShortcutName = 1070,
              kUninstallProgram = 1072;
}  // namespace field

// The caption of every message of a build.
extern const char kBuildCaption[];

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
