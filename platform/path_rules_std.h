// The path rules of platform/path_rules.h for full-dialect callers (builder,
// tools): std::string in and out, no length limit.
#pragma once

#include <string>

namespace cg {

bool IsBlank(const std::string& text);
bool IsAbsolutePath(const std::string& path);
bool IsNetworkPath(const std::string& path);
std::string TrimBlanks(const std::string& text);
std::string TrimBlanksAndBackslashes(const std::string& text);
std::string NormaliseFolder(const std::string& text);
std::string JoinPath(const std::string& folder, const std::string& name);
std::string AddBackslash(const std::string& path);
std::string RemoveTrailingBackslashes(const std::string& path);
std::string DrivePart(const std::string& path);
std::string FolderPart(const std::string& path);
std::string FileNamePart(const std::string& path);
std::string ExtensionPart(const std::string& path);
std::string ReplaceExtension(const std::string& path, const std::string& extension);
std::string QuoteText(const std::string& text);
std::string FixDriveColon(const std::string& path);
// Offset of the extension's "." (see ExtensionPart), or npos without one.
size_t ExtensionOffset(const std::string& path);
// The part of path below folder ("" for the folder itself); false when path
// is not folder or below it.
bool PathBelowFolder(const std::string& path, const std::string& folder, std::string* relative);
// Whether path is folder itself or lies below it.
bool IsInsideFolder(const std::string& path, const std::string& folder);
// Equal, and the prefix test, without regard to the case of single-byte
// letters (CompareNoCase).
bool EqualNoCase(const std::string& a, const std::string& b);
bool StartsWithNoCase(const std::string& text, const std::string& prefix);
// Single-byte letters A to Z to lower case, double-byte characters untouched.
std::string LowerAscii(const std::string& text);

}  // namespace cg
