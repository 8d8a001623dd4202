// How the Info and Window pages read a path typed into a field: relative
// paths name files below the General page's source folder.
#pragma once

#include <string>

namespace cg {
namespace ui {

// The source folder field's text as a start folder: trimmed of spaces and
// tabs, a trailing backslash removed unless it is a root such as C:\.
std::string SourceStartFolder(const std::string& sourceFolderField);

// A field's path: trimmed of spaces and tabs; one that is neither blank nor
// absolute is joined to the source folder, and that joined path is used when
// a file exists there; otherwise the path stays as typed.
std::string ResolveFieldPath(const std::string& fieldText, const std::string& sourceFolderField);

// The path names an existing file, not a folder.
bool IsExistingFile(const std::string& path);
// The text begins with "http:", case ignored: a web address, not a file.
bool IsWebAddress(const std::string& text);

}  // namespace ui
}  // namespace cg
