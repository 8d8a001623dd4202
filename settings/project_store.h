// The project store of the builder: which projects a store holds, which one
// is active, where the main window stood, and the project commands (switch,
// new, rename, delete, temporary project). The model knows no window. It
// reaches the setting pages through ProjectPages, which the builder's window
// and the command-line builder implement, and keeps the project list as a
// model that the window's drop-down list mirrors after every command.
#pragma once

#include <string>
#include <vector>

namespace cg {

// The nine setting pages, seen from the store: the load message and the save
// message, both sent to every page in page order.
class ProjectPages {
 public:
  // Every page reads its keys from the section projectId of storePath. An
  // empty projectId means no project is active: the pages show the defaults.
  virtual void LoadProject(const char* storePath, const char* projectId) = 0;
  // Every page writes all its keys into the section projectId.
  virtual void SaveProject(const char* storePath, const char* projectId) = 0;

 protected:
  ~ProjectPages() = default;
};

// The display names as the project list shows them: not sorted, a new
// project on top, the projects of the file in the reverse order of their keys.
class ProjectList {
 public:
  const std::vector<std::string>& Names() const { return names_; }
  // Index of the selected entry, -1 when none.
  int Selection() const { return selection_; }
  // The selected name, empty when nothing is selected.
  std::string SelectedName() const;

  void Clear();
  void InsertTop(const std::string& name);
  void Remove(int index);
  void Replace(int index, const std::string& name);
  // Selects index, or nothing when index is outside the list.
  void Select(int index);
  // Index of the first entry equal to name byte for byte, -1 when none.
  int Find(const std::string& name) const;

 private:
  std::vector<std::string> names_;
  int selection_ = -1;
};

enum class RenameResult {
  kRenamed,
  kEmptyName,        // blank after trimming
  kNameTaken,        // another project, or the active one in other letter case
  kInvalidName,      // longer than 259 characters, or holding a line break
  kNoActiveProject,  // nothing to rename
};

class ProjectStore {
 public:
  explicit ProjectStore(ProjectPages* pages) : pages_(pages) {}

  // The store beside the program: its folder, a backslash and CargoMkr.prj.
  static std::string PathBesideProgram(const std::string& programPath);

  // Fixes the store path, adds the skeleton keys that are missing (XPos,
  // YPos, ActiveProject, written empty), reads the active id, fills the
  // project list and loads the active project.
  void OpenProjectStore(const std::string& storePath);

  const std::string& StorePath() const { return storePath_; }
  // Project id of the active project; empty when none is active.
  const std::string& ActiveId() const { return activeId_; }
  // Display name of the active project; empty when none or when its id has no name.
  std::string ActiveName() const;
  const ProjectList& List() const { return list_; }

  // Sends the load message, then selects the active project's name in the list.
  void LoadActiveProject();
  // Sends the save message when a project is active.
  void SaveActiveProject();

  // Saves, then activates the project of that name; false when there is none
  // (the active project then stays active).
  bool SwitchProject(const std::string& name);
  // Saves, then adds a project of that name (trimmed of blanks and
  // backslashes) under the lowest free id, activates it and puts it on top of
  // the list. False when the name is blank, too long or taken (in any letter
  // case), or when the store holds 30 projects.
  bool CreateProject(const std::string& name);
  // Renames the active project in place; nothing is saved or reloaded.
  RenameResult RenameProject(const std::string& name);
  // Deletes the active project with its section, unsaved changes dropped, and
  // activates the entry that takes its place in the list (the one below,
  // else the one above). True when another project became active; false
  // when none is active afterwards (the pages then show the defaults).
  bool DeleteActiveProject();
  // Saves, replaces any project named "임시 프로젝트" by a new, empty one and
  // activates it. False when the store holds 30 other projects.
  bool CreateTemporaryProject();
  // The lowest id number 1 to 30 whose name equals name in any letter case; 0 when none.
  int FindProjectByName(const std::string& name) const;

  // The main window's position; kUnsetWindowPosition for a coordinate never saved.
  void ReadWindowPosition(long* x, long* y) const;
  void WriteWindowPosition(long x, long y);
  // The save point of closing and building: window position, save, flush.
  void SavePoint(long x, long y);
  // The save point of a program without a window: save, flush.
  void SavePoint();

 private:
  void Activate(const std::string& id);
  bool AddProject(const std::string& name);

  ProjectPages* pages_;
  std::string storePath_;
  std::string activeId_;
  ProjectList list_;
};

}  // namespace cg
