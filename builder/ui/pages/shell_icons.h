// The shell's small icons for the rows of the shortcut and other-file lists,
// by their index in the system's small-icon list.
#pragma once

#include <string>

namespace cg {
namespace ui {

// The index of the file's small icon; for a file that does not exist, the
// icon its kind of file has.
int SmallIconIndex(const std::string& path);

}  // namespace ui
}  // namespace cg
