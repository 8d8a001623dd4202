// The temporary files of one install run, all in the temp folder under
// "_cg" names, and their removal when the run ends.
#pragma once

#include <stdio.h>
#include <windows.h>

namespace cg {

struct InstallTempFiles {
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

// Names the five files, makes the working folder, opens the source file list
// and allocates the extraction buffer. 0, or -1 with everything undone.
int CreateInstallTempFiles(InstallTempFiles* files);

// Removes whatever CreateInstallTempFiles made; safe to call twice.
void RemoveInstallTempFiles(InstallTempFiles* files);

}  // namespace cg
