/*
 * Checks the store file, finds a project in it and moves values between that file and the page
 * fields. CheckStore judges the file by its raw bytes alone, and nothing later repeats the check,
 * so a caller runs it first. FindStoreProject then gives the id that names the project's section
 * in later reads and writes. Accepted values wait in a map until SaveProject, while
 * StoreProjectSource writes to the file at once; both also update the same fields.
 */
#include "builder/cli/cgbuild/store_pages.h"

#include <stdio.h>

#include "platform/file_io.h"
#include "platform/file_system.h"
#include "settings/profile.h"
#include "settings/store_layout.h"

namespace cg {

namespace {

// Profile files larger than this are read as empty by the profile engine.
constexpr uint32_t kLargestStore = 32u << 20;

// Blanks around the brackets and ASCII case don't count: "  [project]" followed by a carriage
// return matches. "[ Project ]" does not, as its inner name is 9 characters, not 7.
bool IsProjectSectionLine(const std::string& text, size_t begin, size_t end) {
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r'))
    --end;
  std::string line = text.substr(begin, end - begin);
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return false;
  std::string name = line.substr(1, line.size() - 2);
  if (name.size() != 7) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i] >= 'a' && name[i] <= 'z' ? char(name[i] - 'a' + 'A') : name[i];
    if (c != "PROJECT"[i]) return false;
  }
  return true;
}

}  // namespace

StoreCheck CheckStore(const std::string& path) {
  FileHandle file = FileOpenRead(path.c_str());
  // A path that exists but won't open, a folder for instance, is unreadable rather than missing.
  if (file == kNoFile)
    return cg::FileExists(path.c_str()) || FolderExists(path.c_str()) ? StoreCheck::kUnreadable
                                                                      : StoreCheck::kMissing;
  uint32_t length = FileLength(file);
  std::string bytes;
  // The size is tested before the buffer is allocated. A store of exactly 33,554,432 bytes still
  // passes.
  bool ok = length != 0xFFFFFFFFu && length <= kLargestStore;
  if (ok) {
    bytes.resize(length);
    ok = length == 0 || FileRead(file, &bytes[0], length) == static_cast<int32_t>(length);
  }
  FileClose(file);
  if (!ok) return StoreCheck::kUnreadable;
  // Latin text in UTF-16 has zero bytes, so it ends here.
  if (bytes.find('\0') != std::string::npos) return StoreCheck::kNotOurs;
  for (size_t begin = 0; begin < bytes.size();) {
    size_t end = bytes.find('\n', begin);
    if (end == std::string::npos) end = bytes.size();
    if (IsProjectSectionLine(bytes, begin, end)) return StoreCheck::kOurs;
    // The last line needs no newline: end is then the size, and begin passes it.
    begin = end + 1;
  }
  return StoreCheck::kNotOurs;
}

bool FindStoreProject(const std::string& path, const std::string& name, StoreProject* project) {
  const char* file = path.c_str();
  char id[kProjectIdSize] = "";
  if (name.empty()) {
    // The active project is stored as an id, while a search by name gives a number that must be
    // formatted into one.
    if (!ReadText(kProjectSection, kActiveProjectKey, "", id, sizeof id, file) || id[0] == 0)
      return false;
  } else {
    int number = FindProjectByName(name.c_str(), file);
    if (number == 0 || !FormatProjectId(number, id)) return false;
  }
  char display[1024] = "";
  ReadText(kProjectSection, id, "", display, sizeof display, file);
  project->path = path;
  project->id = id;
  project->name = display;
  return true;
}

void StorePages::LoadProject(const char* storePath, const char* projectId) {
  if (projectId && *projectId)
    fields.Load(projectId, storePath);
  else
    fields.ResetToDefaults();
}

void StorePages::SaveProject(const char* storePath, const char* projectId) {
  // Without a project id the accepted values stay pending for a later save.
  if (accepted_.empty() || !projectId || !*projectId) return;
  for (const auto& value : accepted_)
    WriteText(projectId, value.first.c_str(), value.second.c_str(), storePath);
  FlushStore(storePath);
  accepted_.clear();
}

void StorePages::Accept(const std::string& key, const std::string& value) {
  fields.SetText(key.c_str(), value);
  accepted_[key] = value;
}

bool StoreProjectSource::ReadValue(const std::string& key, std::string* value) {
  // Records are the longest values: a shortcut record holds up to 1,560 bytes.
  char text[2048];
  if (!ReadText(project_.id.c_str(), key.c_str(), nullptr, text, sizeof text,
                project_.path.c_str()))
    return false;
  *value = text;
  return true;
}

void StoreProjectSource::WriteValue(const std::string& key, const std::string& value) {
  WriteText(project_.id.c_str(), key.c_str(), value.c_str(), project_.path.c_str());
  FlushStore(project_.path.c_str());
  pages_.fields.SetText(key.c_str(), value);
}

}  // namespace cg
