// Messages that can appear before the package's language is known, and the
// package-level checks: they exist in English alone.
#pragma once

namespace cg {

const char kTextCantInitialize[] = "Can't initialize installation.\n\nAborting installation.";
const char kTextPackageTruncated[] =
    "This install file was corrupted or truncated, Please get a new copy of install "
    "file.\n\nAborting installation.";
const char kTextModuleUsage[] =
    "This file, Cargomaker install/uninstall module V2.70, must be invoked with proper "
    "command line argument.";
const char kTextNoWizardBitmap[] =
    "This install file was corrupted or truncated, Can't extract wizard bitmap.";
const char kTextNoLicenseText[] =
    "This install file was corrupted or truncated, Can't extract license information file.";
const char kTextNoPreInstallText[] =
    "This install file was corrupted or truncated, Can't extract information file.";
const char kTextNoInstallInformation[] =
    "Install information file not found.\n\nAborting installation.";
// After a restart: the RunOnce entry names a file that is not the one the
// installation wrote.
const char kTextForeignInstallInformation[] =
    "Install information file is not the one this installation wrote.\n\nAborting "
    "installation.";

}  // namespace cg
