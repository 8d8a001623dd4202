// What cgpack does to a package or an uninstall information file: list its
// blocks, verify every one of them, extract them into a folder. Paths are
// Windows paths; texts are code page 949 as stored.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "builder/cli/cgpack/signature_inspect.h"

namespace cg {

struct PackageLayout {
  bool uninstallFile = false;  // "CGUI0207" head of 270 bytes
  uint32_t headerOffset = 0;   // kModuleSize or kUninstallHeadSize
  std::string title;           // uninstall files only
  int language = 0;            // uninstall files only
};

// Reads the head of the file to tell a package from an uninstall
// information file. False with a reason when the file cannot be read.
bool DetectLayout(const std::string& path, PackageLayout* layout, std::string* reason);

struct BlockListing {
  uint32_t number;  // from 1
  std::string name;
  uint32_t uncompressedSize;
  uint32_t compressedSize;
  uint32_t crc;
  uint32_t dosDateTime;
  uint32_t versionHigh;
  uint32_t versionLow;
};

// Every block header, following the volumes. False with a reason at the
// first header that cannot be read; the blocks read so far are kept. With
// signature, also what the signature of a signed setup file claims.
bool ListBlocks(const std::string& path, std::vector<BlockListing>* blocks, std::string* reason,
                PackageSignatureInfo* signature = nullptr);
// A block name for the terminal: control characters as \xNN.
std::string ShownBlockName(const std::string& name);
// One line of the listing: number, name, sizes, CRC, time, version.
std::string FormatListing(const BlockListing& block);

// Inflates every block and checks its CRC and sizes, the header's totals and
// the lengths of the volume files. The first volume may end in the
// certificate table of an Authenticode signature; its digest must then be
// that of the package's bytes. True when all hold; otherwise the first
// fault in one line. signature (may be null) receives what was found.
bool VerifyPackage(const std::string& path, std::string* reason,
                   PackageSignatureInfo* signature = nullptr);

// Every block into folder (created when missing): a name with backslashes
// becomes folders below it, a name ending in a backslash a folder. A package
// that does not verify, and names that would lead outside the folder, are
// refused before anything is written.
bool ExtractPackage(const std::string& path, const std::string& folder, std::string* reason);

}  // namespace cg
