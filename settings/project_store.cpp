/*
 * Runs the project commands on a store file and keeps the active id, the name list and the setting
 * pages in step with it. In the project section each id is a key whose value is the display name,
 * and the same id names the section with that project's settings. OpenProjectStore comes first,
 * since the commands work on the path it sets. Switching and creating save the pages under the old
 * id, then call Activate, then load the pages; deletion leaves out the save.
 */
#include "settings/project_store.h"
#include "platform/path_rules.h"
#include "platform/path_rules_std.h"

#include "platform/text_rules.h"
#include "settings/profile.h"
#include "settings/record_limits.h"
#include "settings/schema.h"
#include "settings/store_layout.h"

namespace cg {

namespace {

// The key names of the Project section are read with this much room.
constexpr unsigned kKeyNamesSize = 7800;

// A name the store can hold and read back: at most 259 characters, and no
// line break, which would end the value and start a line of its own in the file.
bool IsStorableName(const std::string& name) {
  return name.size() < kTextSize && name.find_first_of("\r\n") == std::string::npos;
}

std::string IdOf(int number) {
  char id[kProjectIdSize];
  FormatProjectId(number, id);
  return id;
}

// Tests for the key, not its value, so a position saved earlier survives the next opening.
void WriteEmptyWhenAbsent(const char* section, const char* key, const char* file) {
  if (!KeyExists(section, key, file)) WriteText(section, key, "", file);
}

}  // namespace

std::string ProjectList::SelectedName() const {
  return selection_ >= 0 ? names_[selection_] : std::string();
}

void ProjectList::Clear() {
  names_.clear();
  selection_ = -1;
}

void ProjectList::InsertTop(const std::string& name) {
  names_.insert(names_.begin(), name);
  if (selection_ >= 0) ++selection_;
}

// An index outside the list, such as the -1 of a failed Find, changes nothing. With entry 3
// selected, removing entry 1 leaves 2 selected; removing entry 3 leaves nothing selected.
void ProjectList::Remove(int index) {
  if (index < 0 || index >= static_cast<int>(names_.size())) return;
  names_.erase(names_.begin() + index);
  if (selection_ == index) {
    selection_ = -1;
  } else if (selection_ > index) {
    --selection_;
  }
}

void ProjectList::Replace(int index, const std::string& name) {
  if (index >= 0 && index < static_cast<int>(names_.size())) names_[index] = name;
}

void ProjectList::Select(int index) {
  selection_ = (index >= 0 && index < static_cast<int>(names_.size())) ? index : -1;
}

int ProjectList::Find(const std::string& name) const {
  for (size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::string ProjectStore::PathBesideProgram(const std::string& programPath) {
  size_t slash = programPath.find_last_of("\\/");
  if (slash == std::string::npos) return kStoreFileName;
  return programPath.substr(0, slash) + "\\" + kStoreFileName;
}

void ProjectStore::OpenProjectStore(const std::string& storePath) {
  storePath_ = storePath;
  const char* file = storePath_.c_str();
  WriteEmptyWhenAbsent(kWindowPosSection, kXPosKey, file);
  WriteEmptyWhenAbsent(kWindowPosSection, kYPosKey, file);
  char id[kProjectIdSize];
  if (ReadText(kProjectSection, kActiveProjectKey, nullptr, id, sizeof(id), file)) {
    activeId_ = id;
  } else {
    WriteText(kProjectSection, kActiveProjectKey, "", file);
    activeId_.clear();
  }

  list_.Clear();
  // Zero-filled and two bytes longer than the size passed on, so the walk below meets an empty
  // name and stops even when the key names fill the room.
  std::vector<char> keys(kKeyNamesSize + 2, '\0');
  ReadKeyNames(kProjectSection, keys.data(), kKeyNamesSize, file);
  for (const char* key = keys.data(); *key; key += std::char_traits<char>::length(key) + 1) {
    char name[kTextSize];
    // The section also holds the active-project key; only keys with the id stem are projects.
    if (StartsWith(key, kProjectIdStem) &&
        ReadText(kProjectSection, key, nullptr, name, sizeof(name), file)) {
      list_.InsertTop(name);
    }
  }
  LoadActiveProject();
}

std::string ProjectStore::ActiveName() const {
  char name[kTextSize];
  if (activeId_.empty() || !ReadText(kProjectSection, activeId_.c_str(), nullptr, name,
                                     sizeof(name), storePath_.c_str())) {
    return std::string();
  }
  return name;
}

void ProjectStore::LoadActiveProject() {
  pages_->LoadProject(storePath_.c_str(), activeId_.c_str());
  char name[kTextSize];
  bool named = !activeId_.empty() && ReadText(kProjectSection, activeId_.c_str(), nullptr, name,
                                              sizeof(name), storePath_.c_str());
  list_.Select(named ? list_.Find(name) : -1);
}

void ProjectStore::SaveActiveProject() {
  if (!IsBlank(activeId_.c_str())) pages_->SaveProject(storePath_.c_str(), activeId_.c_str());
}

// Neither saves nor loads the pages. They still hold the former project's settings, so a save
// before the next LoadActiveProject would write those under the new id.
void ProjectStore::Activate(const std::string& id) {
  WriteText(kProjectSection, kActiveProjectKey, id.c_str(), storePath_.c_str());
  activeId_ = id;
}

bool ProjectStore::SwitchProject(const std::string& name) {
  // Has to come before Activate, and runs even when the name is not found.
  SaveActiveProject();
  int number = FindProjectByName(name);
  if (!number) return false;
  Activate(IdOf(number));
  LoadActiveProject();
  return true;
}

bool ProjectStore::AddProject(const std::string& name) {
  int number = FindFreeProjectNumber(storePath_.c_str());
  if (!number) return false;
  std::string id = IdOf(number);
  Activate(id);
  WriteText(kProjectSection, id.c_str(), name.c_str(), storePath_.c_str());
  // The name is not in the list yet, so this load selects nothing; the two lines below add it and
  // select it.
  LoadActiveProject();
  list_.InsertTop(name);
  list_.Select(0);
  return true;
}

bool ProjectStore::CreateProject(const std::string& name) {
  SaveActiveProject();
  std::string trimmed = TrimBlanksAndBackslashes(name);
  if (trimmed.empty() || !IsStorableName(trimmed)) return false;
  if (FindProjectByName(trimmed)) return false;
  return AddProject(trimmed);
}

RenameResult ProjectStore::RenameProject(const std::string& name) {
  if (IsBlank(activeId_.c_str())) return RenameResult::kNoActiveProject;
  std::string trimmed = TrimBlanksAndBackslashes(name);
  if (trimmed.empty()) return RenameResult::kEmptyName;
  if (!IsStorableName(trimmed)) return RenameResult::kInvalidName;
  if (FindProjectByName(trimmed)) return RenameResult::kNameTaken;
  // Only the value under the id changes; the settings section is named by the id and stays as it
  // is.
  WriteText(kProjectSection, activeId_.c_str(), trimmed.c_str(), storePath_.c_str());
  int selection = list_.Selection();
  if (selection >= 0) {
    list_.Replace(selection, trimmed);
    list_.Select(selection);
  } else {
    // An active id that had no name is now a project of the list.
    list_.InsertTop(trimmed);
    list_.Select(0);
  }
  return RenameResult::kRenamed;
}

bool ProjectStore::DeleteActiveProject() {
  if (IsBlank(activeId_.c_str())) return false;
  const char* file = storePath_.c_str();
  int position = list_.Selection();
  list_.Remove(position);
  DeleteKey(kProjectSection, activeId_.c_str(), file);
  DeleteSection(activeId_.c_str(), file);

  // Remove has moved the entry below into this position. From A, B, C, deleting B selects C at 1;
  // deleting C finds nothing at 2 and selects B at 1. With no entry selected before, position is
  // -1 and both tries select nothing.
  list_.Select(position);
  if (list_.Selection() < 0) list_.Select(position - 1);
  int number = list_.Selection() >= 0 ? FindProjectByName(list_.SelectedName()) : 0;
  if (number) {
    Activate(IdOf(number));
    LoadActiveProject();
    return true;
  }
  WriteText(kProjectSection, kActiveProjectKey, "", file);
  activeId_.clear();
  pages_->LoadProject(file, "");
  return false;
}

bool ProjectStore::CreateTemporaryProject() {
  // Comes before the deletion: the active project may be the temporary one, and a later save would
  // write its section back.
  SaveActiveProject();
  const char* file = storePath_.c_str();
  int number = FindProjectByName(kTemporaryProjectName);
  if (number) {
    std::string id = IdOf(number);
    char name[kTextSize];
    // The search ignores letter case but Find compares bytes, so the stored spelling is read to
    // find the list entry.
    ReadText(kProjectSection, id.c_str(), kTemporaryProjectName, name, sizeof(name), file);
    DeleteKey(kProjectSection, id.c_str(), file);
    DeleteSection(id.c_str(), file);
    list_.Remove(list_.Find(name));
  }
  return AddProject(kTemporaryProjectName);
}

int ProjectStore::FindProjectByName(const std::string& name) const {
  // Without cg:: the name would mean this member, which hides the free function.
  return cg::FindProjectByName(name.c_str(), storePath_.c_str());
}

void ProjectStore::ReadWindowPosition(long* x, long* y) const {
  *x = ReadInteger(kWindowPosSection, kXPosKey, kUnsetWindowPosition, storePath_.c_str());
  *y = ReadInteger(kWindowPosSection, kYPosKey, kUnsetWindowPosition, storePath_.c_str());
}

void ProjectStore::WriteWindowPosition(long x, long y) {
  WriteInteger(kWindowPosSection, kXPosKey, x, storePath_.c_str());
  WriteInteger(kWindowPosSection, kYPosKey, y, storePath_.c_str());
}

void ProjectStore::SavePoint(long x, long y) {
  // Written first so that the flush at the end covers the position too.
  WriteWindowPosition(x, y);
  SavePoint();
}

void ProjectStore::SavePoint() {
  SaveActiveProject();
  FlushStore(storePath_.c_str());
}

}  // namespace cg
