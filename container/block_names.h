// Names of the blocks of a package and of an uninstall information file. The
// builder writes them, the runtime looks its blocks up by them, cgpack and the
// tests read them back: every side takes the names from here. Lean (the
// runtime includes it): plain character arrays, one copy in the program.
#pragma once

namespace cg {

// A package holds its blocks in this order: the install information file, the
// wizard picture, the license and pre-install texts (each only when shown),
// the source folder's files and empty folders, then the other files.
inline constexpr char kBlockInstallInfo[] = "CGII";
inline constexpr char kBlockWizardBitmap[] = "CGWB";
inline constexpr char kBlockLicenseText[] = "CGLI";
inline constexpr char kBlockPreInstallText[] = "CGPI";
// A source-folder file or empty folder: this prefix, then its path relative
// to the source folder (an empty folder's name ends in a backslash).
inline constexpr char kBlockSourcePrefix[] = "Src\\";
// An other file, by the number of its record ("Misc1", "Misc2", ...).
inline constexpr char kBlockOtherFileFormat[] = "Misc%d";

// An uninstall information file holds the uninstall record, the list of the
// source-folder files that were installed, then the wizard picture (named as
// in the package).
inline constexpr char kBlockUninstallRecord[] = "CGUI";
inline constexpr char kBlockSourceFileList[] = "CGFL";

}  // namespace cg
