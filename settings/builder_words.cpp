/*
 * Replaces the program group and target folder words in texts. Both functions copy the text
 * between occurrences and go on searching behind each word found, so inserted text is not searched
 * again, even if it contains the word itself.
 */
#include "settings/builder_words.h"

#include "platform/path_rules_std.h"
#include "settings/folder_words.h"

namespace cg {

namespace {

constexpr size_t kProgramGroupLength = sizeof(kWordProgramGroup) - 1;
constexpr size_t kTargetDirLength = sizeof(kWordTargetDir) - 1;

bool EndsWithBackslash(const std::string& text) { return !text.empty() && text.back() == '\\'; }

}  // namespace

std::string ReplaceProgramGroup(const std::string& location, const std::string& groupName) {
  std::string group = JoinPath(kWordProgramMenu, groupName);

  std::string result;
  size_t from = 0;
  for (size_t at; (at = location.find(kWordProgramGroup, from)) != std::string::npos;) {
    result.append(location, from, at - from);
    result += group;
    from = at + kProgramGroupLength;
  }
  result.append(location, from, std::string::npos);
  return result;
}

std::string ReplaceTargetDir(const std::string& text, const std::string& targetFolder) {
  std::string result;
  size_t from = 0;
  for (size_t at; (at = text.find(kWordTargetDir, from)) != std::string::npos;) {
    result.append(text, from, at - from);
    result += targetFolder;
    from = at + kTargetDirLength;
    // Avoids a doubled backslash: with the target folder "C:\", the word followed by "\bin"
    // becomes "C:\bin". A target folder without a final backslash keeps the one in the text.
    if (EndsWithBackslash(targetFolder) && from < text.size() && text[from] == '\\') ++from;
  }
  result.append(text, from, std::string::npos);
  return result;
}

}  // namespace cg
