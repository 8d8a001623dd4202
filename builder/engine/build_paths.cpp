/*
 * Answers the build's questions about Windows path text by passing them to the rules in the
 * enclosing namespace. The additions are thin: integer results become bool, an extension becomes
 * an offset, and the prefix test rests on the equality test. No state is kept here, so the calls
 * need no order.
 */
#include "builder/engine/build_paths.h"

#include "platform/path_rules.h"
#include "platform/path_rules_std.h"
#include "settings/text_compare.h"

namespace cg {
namespace build {

// The cg:: prefix matters in these forwarders: the bare name would find this same function and
// recurse without end.
std::string TrimBlanks(const std::string& text) { return cg::TrimBlanks(text); }

std::string TrimBlanksAndBackslashes(const std::string& text) {
  return cg::TrimBlanksAndBackslashes(text);
}

std::string NormaliseFolder(const std::string& text) { return cg::NormaliseFolder(text); }

bool IsBlank(const std::string& text) { return cg::IsBlank(text.c_str()) != 0; }

bool IsAbsolutePath(const std::string& path) { return cg::IsAbsolutePath(path.c_str()) != 0; }

bool IsNetworkPath(const std::string& path) { return cg::IsNetworkPath(path.c_str()) != 0; }

std::string JoinPath(const std::string& folder, const std::string& name) {
  return cg::JoinPath(folder, name);
}

size_t ExtensionOffset(const std::string& path) {
  std::string extension = cg::ExtensionPart(path);
  // "C:\a\setup.exe" has 14 bytes and ".exe" 4, so the offset is 10.
  return extension.empty() ? std::string::npos : path.size() - extension.size();
}

std::string ReplaceExtension(const std::string& path, const std::string& extension) {
  return cg::ReplaceExtension(path, extension);
}

std::string FileNamePart(const std::string& path) { return cg::FileNamePart(path); }

std::string FolderPart(const std::string& path) { return cg::FolderPart(path); }

std::string DrivePart(const std::string& path) { return cg::DrivePart(path); }

bool EqualNoCase(const std::string& a, const std::string& b) {
  // Comparing sizes first also tells apart strings that match only up to an embedded zero byte,
  // where c_str() comparison ends.
  return a.size() == b.size() && cg::CompareNoCase(a.c_str(), b.c_str()) == 0;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

std::string LowerAscii(const std::string& text) {
  std::string lower = text;
  for (size_t i = 0; i < lower.size(); ++i) {
    // The second byte of a double-byte character can lie in A to Z, so the pair is skipped whole.
    // A lead byte at the very end has no partner and stays as it is.
    if (IsLeadByte949(lower[i]) && i + 1 < lower.size()) {
      ++i;
      continue;
    }
    if (lower[i] >= 'A' && lower[i] <= 'Z') lower[i] = static_cast<char>(lower[i] + 32);
  }
  return lower;
}

bool IsInsideFolder(const std::string& path, const std::string& folder) {
  std::string relative;
  return !folder.empty() && cg::PathBelowFolder(path, folder, &relative);
}

std::string RelativeToFolder(const std::string& path, const std::string& folder) {
  std::string relative;
  // The result is not checked, so callers establish IsInsideFolder first.
  cg::PathBelowFolder(path, folder, &relative);
  return relative;
}

}  // namespace build
}  // namespace cg
