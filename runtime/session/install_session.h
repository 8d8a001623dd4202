// What the parts of one install run share: the package being read, the
// run's temporary files, the folder values, the uninstall record being
// built, the texts and picture of the wizard, and the flags that decide
// the end of the run. One per install process ("-I"); the start fills it,
// the pages and the workers read and update it.
#pragma once

#include <stdint.h>
#include <stdio.h>
#include <windows.h>

#include "container/package_reader.h"
#include "runtime/rules/folder_expansion.h"
#include "runtime/start/temp_files.h"
#include "runtime/uninstall/uninstall_record.h"

namespace cg {

struct InstallSession {
  char packagePath[kTextSize];
  char runtimePath[kTextSize];  // the running program: the runtime copy in the Windows folder
  InstallTempFiles files;       // files.installInfo is the install information
  PackageReader* reader;        // open from the start until the message loop ends
  FolderValues folders;         // installDir and installDrive are set by the folder page
  UninstallRecord record;       // on files.uninstallRecord and files.sourceList
  const uint8_t* wizardBitmap;  // block kBlockWizardBitmap, or null
  uint32_t wizardBitmapSize;
  const char* licenseText;     // block kBlockLicenseText as text, or null
  const char* preInstallText;  // block kBlockPreInstallText as text, or null
  char productTitle[kTextSize];
  char wizardStamp[kTextSize];
  HWND mainWindow;
  int uiShown;  // the main window exists: extraction faults are now shown
  // Set by [General] NeedRestart or by a file left to be replaced at the
  // restart; stays set for the rest of the installation.
  volatile int restartNeeded;
  int rebootRequested;  // the user chose to restart now: done after clean-up
};

InstallSession& Session();

}  // namespace cg
