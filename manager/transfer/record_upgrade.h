// Conversions that bring values and records written by older builders into
// the current form. Pure text work, no store access.
#pragma once

#include <string>

#include "settings/record_limits.h"

namespace cg {
namespace transfer {

// Longest text any upgrade produces: that of the longest record.
constexpr size_t kUpgradedTextLimit = kProjectShortcutRecordSize - 1;
// Longest field taken apart from an other-file or registry record.
constexpr size_t kRecordFieldLimit = kTextSize - 1;

// "{WinDisk}" named the drive without its backslash; "{WinDrive}" includes
// the separator, so one is put after it unless the old text already had one.
std::string UpgradeDriveWord(const std::string& text);
// Older other-file records had six fields, shared and server swapped, and no
// type-library field.
std::string UpgradeOtherFileRecord(const std::string& record);
// Older registry records stored a value with type 0; a record that names a
// value or holds one is a string value.
std::string UpgradeRegistryRecord(const std::string& record);

}  // namespace transfer
}  // namespace cg
