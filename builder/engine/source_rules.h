// What a source tree may hold so that the package installs what the author
// sees: names Windows can hold, one name per folder regardless of case, and
// block names that fit their length byte. Pure rules, tested natively.
#pragma once

#include <string>
#include <vector>

namespace cg {

enum class NameFault {
  kNone,
  kCharacter,   // one of \ / : * ? " < > | or a control character
  kTrailing,    // ends in a dot or a blank
  kDeviceName,  // CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, with any extension
};

// Whether Windows can hold a file or folder of this name (code page 949).
NameFault WindowsNameFault(const std::string& name);

// Pairs of names of one folder that Windows would take for the same name
// (compared as NTFS compares them); each pair once, in listing order.
std::vector<std::pair<size_t, size_t>> CaseCollisions(const std::vector<std::string>& names);

// The block name of a source file or of an empty source folder.
std::string SourceBlockName(const std::string& relative, bool emptyFolder);

}  // namespace cg
