// The temporary files of one install run, all in the run's private folder
// in the temp folder, and their removal when the run ends.
#pragma once

#include <stdio.h>
#include <windows.h>

#include "runtime/start/private_folder.h"
#include "settings/record_limits.h"

namespace cg {

struct InstallTempFiles {
  PrivateFolder folder;  // holds every file and folder below
  char tempFolder[kTextSize];
  char installInfo[kTextSize];
  char uninstallRecord[kTextSize];
  char sourceList[kTextSize];
  char endInstallInfo[kTextSize];
  char workFolder[kTextSize];
  HANDLE sourceListFile;  // open for the whole run
  void* extractBuffer;    // kExtractBufferSize bytes
};

const unsigned kExtractBufferSize = 16384;

// Makes the private folder with the four files and the working folder in
// it, keeps the source file list open and allocates the extraction buffer.
// 0, or -1 with everything undone.
int CreateInstallTempFiles(InstallTempFiles* files);

// Removes whatever CreateInstallTempFiles made; safe to call twice.
void RemoveInstallTempFiles(InstallTempFiles* files);

}  // namespace cg
