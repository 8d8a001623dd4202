// The path rules of platform/path_rules.h for full-dialect callers (builder,
// tools): std::string in and out, no length limit.
#pragma once

#include <string>

namespace cg {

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
// The part of path below folder ("" for the folder itself); false when path
// is not folder or below it.
bool PathBelowFolder(const std::string& path, const std::string& folder, std::string* relative);

}  // namespace cg
