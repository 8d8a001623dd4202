// The temporary files of one install run, all in the run's private folder
// in the temp folder, and their removal when the run ends.
#pragma once

#include <stdio.h>
#include <windows.h>

#include "runtime/start/private_folder.h"

namespace cg {

struct InstallTempFiles {
  PrivateFolder folder;  // holds every file and folder below
  char tempFolder[MAX_PATH];
  char installInfo[MAX_PATH];
  char uninstallRecord[MAX_PATH];
  char sourceList[MAX_PATH];
  char endInstallInfo[MAX_PATH];
  char workFolder[MAX_PATH];
  HANDLE sourceListFile;  // open for the whole run
  void* extractBuffer;    // kExtractBufferSize bytes
};

const unsigned kExtractBufferSize = 16384;

// TEMP, TMP, then the Windows folder; the first that is or can be made an
// existing folder, without trailing backslashes. 0 or -1.
int FindTempFolder(char* folder, unsigned size);

// Makes the private folder with the four files and the working folder in
// it, keeps the source file list open and allocates the extraction buffer.
// 0, or -1 with everything undone.
int CreateInstallTempFiles(InstallTempFiles* files);

// Removes whatever CreateInstallTempFiles made; safe to call twice.
void RemoveInstallTempFiles(InstallTempFiles* files);

}  // namespace cg
