// The path rules as the build uses them: the platform's rules with the
// comparisons and tests the build needs beside them.
#pragma once

#include <string>

namespace cg {
namespace build {

// Rule T: spaces and tabs removed at both ends.
std::string TrimBlanks(const std::string& text);
// Rule B: spaces, tabs and backslashes removed at both ends.
std::string TrimBlanksAndBackslashes(const std::string& text);
// Rule N: trimmed, one trailing backslash removed except after a drive
// colon ("C:" and "C:\" both become "C:\") or on a bare "\".
std::string NormaliseFolder(const std::string& text);
bool IsBlank(const std::string& text);
// A drive path ("C:...") or a network path ("\\server...").
bool IsAbsolutePath(const std::string& path);
bool IsNetworkPath(const std::string& path);
// The folder, a backslash unless it ends in one, and the name without its
// leading blanks and backslashes; a blank name gives the folder alone.
std::string JoinPath(const std::string& folder, const std::string& name);
// Offset of the extension's "." (the last one after the last ":" and "\"),
// or npos.
size_t ExtensionOffset(const std::string& path);
std::string ReplaceExtension(const std::string& path, const std::string& extension);
// The text after the last backslash (or colon).
std::string FileNamePart(const std::string& path);
// The text before the last backslash; a drive root keeps its backslash.
std::string FolderPart(const std::string& path);
// "C:" of "C:\x", empty for other paths.
std::string DrivePart(const std::string& path);
// Whether path is folder itself or lies below it, compared component-wise
// without regard to the case of single-byte letters.
bool IsInsideFolder(const std::string& path, const std::string& folder);
// The part of path below folder (no leading backslash); path must be inside.
std::string RelativeToFolder(const std::string& path, const std::string& folder);
bool EqualNoCase(const std::string& a, const std::string& b);
bool StartsWithNoCase(const std::string& text, const std::string& prefix);
// Single-byte letters A to Z to lower case, double-byte characters untouched.
std::string LowerAscii(const std::string& text);

}  // namespace build
}  // namespace cg
