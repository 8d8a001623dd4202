/*
 * Gives the fixed-buffer path rules std::string versions under the same names. Rules that write
 * text run through Apply, which lends them a temporary buffer sized from the inputs and copies the
 * result out up to its terminator; tests and rules that return a pointer are called directly on
 * c_str(). Those rules work on C strings, so they see nothing after an embedded null byte. No
 * state is kept between calls.
 */
#include "platform/path_rules_std.h"

#include <vector>

#include "platform/path_rules.h"
#include "platform/text_rules.h"

namespace cg {

namespace {

// Runs a lean rule with a buffer that always has room: no rule grows its
// input by more than a few bytes beyond the inputs' lengths.
template <typename Rule>
std::string Apply(size_t inputLength, Rule rule) {
  // The 8 spare bytes cover the terminator and up to 7 bytes of growth: quoting "abc" gets 11
  // bytes and needs 6. The rule's return value is dropped, so one that outgrew this would show up
  // only as an empty result.
  std::vector<char> buffer(inputLength + 8);
  rule(buffer.data(), (unsigned)buffer.size());
  return std::string(buffer.data());
}

}  // namespace

// c_str() selects the const char* overload from path_rules.h; without that declaration the pointer
// would convert back to std::string and the function would call itself.
bool IsBlank(const std::string& text) { return IsBlank(text.c_str()) != 0; }

bool IsAbsolutePath(const std::string& path) { return IsAbsolutePath(path.c_str()) != 0; }

bool IsNetworkPath(const std::string& path) { return IsNetworkPath(path.c_str()) != 0; }

std::string TrimBlanks(const std::string& text) {
  return Apply(text.size(), [&](char* out, unsigned size) { TrimBlanks(text.c_str(), out, size); });
}

std::string TrimBlanksAndBackslashes(const std::string& text) {
  return Apply(text.size(), [&](char* out, unsigned size) {
    TrimBlanksAndBackslashes(text.c_str(), out, size);
  });
}

std::string NormaliseFolder(const std::string& text) {
  return Apply(text.size(),
               [&](char* out, unsigned size) { NormaliseFolder(text.c_str(), out, size); });
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  return Apply(folder.size() + name.size(), [&](char* out, unsigned size) {
    JoinPath(folder.c_str(), name.c_str(), out, size);
  });
}

std::string AddBackslash(const std::string& path) {
  return Apply(path.size(), [&](char* out, unsigned size) {
    // The rule edits its buffer in place, so the path goes in first; std::string::copy writes no
    // terminator.
    path.copy(out, path.size());
    out[path.size()] = 0;
    AddBackslash(out, size);
  });
}

std::string RemoveTrailingBackslashes(const std::string& path) {
  return Apply(path.size(), [&](char* out, unsigned) {
    path.copy(out, path.size());
    out[path.size()] = 0;
    RemoveTrailingBackslashes(out);
  });
}

std::string DrivePart(const std::string& path) {
  return Apply(path.size(), [&](char* out, unsigned size) { DrivePart(path.c_str(), out, size); });
}

std::string FolderPart(const std::string& path) {
  return Apply(path.size(), [&](char* out, unsigned size) { FolderPart(path.c_str(), out, size); });
}

std::string FileNamePart(const std::string& path) { return FileNamePart(path.c_str()); }

std::string ExtensionPart(const std::string& path) { return ExtensionPart(path.c_str()); }

std::string ReplaceExtension(const std::string& path, const std::string& extension) {
  return Apply(path.size() + extension.size(), [&](char* out, unsigned size) {
    ReplaceExtension(path.c_str(), extension.c_str(), out, size);
  });
}

std::string QuoteText(const std::string& text) {
  return Apply(text.size(), [&](char* out, unsigned size) { QuoteText(text.c_str(), out, size); });
}

std::string FixDriveColon(const std::string& path) {
  return Apply(path.size(),
               [&](char* out, unsigned size) { FixDriveColon(path.c_str(), out, size); });
}

size_t ExtensionOffset(const std::string& path) {
  size_t length = TextBytes(ExtensionPart(path.c_str()));
  // The extension runs to the end of the path, so its length gives its start: "C:\a\setup.inf" has
  // 14 bytes, ".inf" 4, hence offset 10.
  return length == 0 ? std::string::npos : path.size() - length;
}

bool PathBelowFolder(const std::string& path, const std::string& folder, std::string* relative) {
  const char* below = PathBelowFolder(path.c_str(), folder.c_str());
  // On failure *relative keeps its former value.
  if (below == nullptr) return false;
  *relative = below;
  return true;
}

bool IsInsideFolder(const std::string& path, const std::string& folder) {
  return PathBelowFolder(path.c_str(), folder.c_str()) != nullptr;
}

bool EqualNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CompareNoCase(a.c_str(), b.c_str()) == 0;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

std::string LowerAscii(const std::string& text) {
  std::string lower = text;
  for (size_t i = 0; i < lower.size(); ++i) {
    // The second byte of a double-byte character can fall in A to Z, so the pair is skipped whole.
    // A lead byte at the very end has no partner and stays as it is.
    if (IsLeadByte949(lower[i]) && i + 1 < lower.size()) {
      ++i;
      continue;
    }
    if (lower[i] >= 'A' && lower[i] <= 'Z') lower[i] = static_cast<char>(lower[i] + 32);
  }
  return lower;
}

}  // namespace cg
