// The uninstall information file written into the install folder at the end
// of an installation: a unique "CGU" name with the ".inf" extension, the
// 270-byte head, then the package header and the blocks of the uninstall
// record, the source file list and the wizard bitmap (when there is one;
// container/block_names.h). Read-only and hidden once written.
#pragma once

#include <stdint.h>

#include "runtime/uninstall/uninstall_record.h"

namespace cg {

struct WizardBitmapBytes {
  const void* bytes;  // null: the installation has no wizard bitmap
  uint32_t size;
};

// Names the file before it is written, so that the uninstall entry and the
// uninstall shortcut can point at it: the first "CGUxxxx.inf" of the folder
// that is free (made and removed again to be sure). 0, or -1 with outPath
// (kTextSize bytes) empty.
int NameUninstallFile(const char* installFolder, char* outPath);

// Writes the file at a path named so. 0, or -1 with no file left there; a
// file that took the name meanwhile is left alone. The record stays open.
int WriteUninstallFileAt(const char* path, const char* title, int english, UninstallRecord* record,
                         WizardBitmapBytes bitmap);

// Both at once: writes the file and puts its path into outPath (kTextSize
// bytes). 0, or -1 with no file left in the folder and outPath empty.
int WriteUninstallFile(const char* installFolder, const char* title, int english,
                       UninstallRecord* record, WizardBitmapBytes bitmap, char* outPath);

}  // namespace cg
